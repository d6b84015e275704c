// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// product-sheet that writes what a report must never pass on raw: an escape sequence,
// markup, a NUL byte, bytes that are not UTF-8, U+FFFF; and some on standard error.
#include <cstdio>

int main()
{
    std::fwrite("\x1b[31m<b>Produkte</b> & \"\0\xff\xef\xbf\xbf\n", 1, 31, stdout);
    std::fputs("\x1b]0;Titel\x07</pre><script>\n", stderr);
}
