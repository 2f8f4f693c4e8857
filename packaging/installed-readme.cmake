# Writes the README that a package installs beside the programs, made from
# the project's README.md so that the format is documented in one place:
#     cmake -D README=FILE -D TOP=FILE -D OUT=FILE -P installed-readme.cmake
#
# README.md's opening, everything above its "## What it answers" heading,
# is about the source tree (building, build/ paths), whatever it says at the
# moment; TOP, the package's own part on running the installed programs,
# takes its place. Below that heading:
# - a block from a line "<!-- source only -->" to a line
#   "<!-- end source only -->" is left out (building, pictures, anything
#   that needs the source tree);
# - a comment from a line "<!-- installed only" to a line "-->" is shown
#   without its two marker lines: words that stand in for what was left out.
# Any other HTML comment there stops the build, since it is most likely a
# mistyped marker that would leave source-only text in the package.
cmake_minimum_required(VERSION 3.25)

file(READ "${README}" text)
string(REPLACE "\r\n" "\n" text "${text}")

set(heading "\n## What it answers\n")
string(FIND "${text}" "${heading}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${README}: no \"## What it answers\" heading: the installed README starts there")
endif()
math(EXPR at "${at} + 1")
string(SUBSTRING "${text}" ${at} -1 text)

# Replaces each span of text from the line OPEN to the line CLOSE, both
# included, with what lies between them when KEEP is true and with nothing
# otherwise.
function(lossless_markers open close keep)
    string(LENGTH "${open}" open_length)
    string(LENGTH "${close}" close_length)
    while(TRUE)
        string(FIND "${text}" "\n${open}" start)
        if(start EQUAL -1)
            break()
        endif()
        math(EXPR start "${start} + 1")
        math(EXPR inside "${start} + ${open_length}")
        string(SUBSTRING "${text}" 0 ${start} before)
        string(SUBSTRING "${text}" ${inside} -1 rest)
        string(FIND "${rest}" "\n${close}" end)
        if(end EQUAL -1)
            message(FATAL_ERROR "${README}: \"${open}\" without a line \"${close}\" after it")
        endif()
        math(EXPR end "${end} + 1")
        math(EXPR after "${end} + ${close_length}")
        string(SUBSTRING "${rest}" 0 ${end} between)
        string(SUBSTRING "${rest}" ${after} -1 rest)
        if(keep)
            set(text "${before}${between}${rest}")
        else()
            set(text "${before}${rest}")
        endif()
    endwhile()
    set(text "${text}" PARENT_SCOPE)
endfunction()

lossless_markers("<!-- source only -->\n" "<!-- end source only -->\n" FALSE)
lossless_markers("<!-- installed only\n" "-->\n" TRUE)

string(FIND "${text}" "<!--" stray)
if(NOT stray EQUAL -1)
    string(SUBSTRING "${text}" ${stray} 40 stray)
    message(FATAL_ERROR "${README}: an HTML comment that is no marker of the installed README: ${stray}")
endif()

# What was left out leaves its blank lines behind.
string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
string(REGEX REPLACE "\n+$" "\n" text "${text}")

file(READ "${TOP}" top)
string(REPLACE "\r\n" "\n" top "${top}")
file(WRITE "${OUT}" "${top}\n${text}")
