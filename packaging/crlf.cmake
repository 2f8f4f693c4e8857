# Copies a text file with CR LF line ends, as Windows editors expect:
#     cmake -D IN=FILE -D OUT=FILE -P crlf.cmake
# A file that has them already keeps them; no CR is doubled.
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
