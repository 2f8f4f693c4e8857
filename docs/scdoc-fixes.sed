# Applied to scdoc's roff output (see CMakeLists.txt here).
#
# scdoc turns hyphenation off before .TH, but .TH loads the man macros, which
# turn it back on: a page then breaks "lossless" into "loss-" and "less".
# Turning it off again right after .TH holds for the whole page.
/^\.TH /a\
.nh
#
# On a terminal scdoc starts an ordered list item with a move left by the
# indent, the number and its period, and a move right by 3 columns, one more
# than the indent leaves: the item's first line then starts one column right
# of its wrapped lines.
s/^\(\\h'-0[0-9]'[0-9]*\.\)\\h'+03'\\c$/\1\\h'+02'\\c/
