// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Reads with %d, not %i: no octal, no hexadecimal.
#include <stdio.h>

int main(void)
{
    int tag;
    int woche;
    printf("welcher wochentag ist heute?\n");
    scanf("%d", &tag);
    printf("welche kalenderwoche ist jetzt?\n");
    scanf("%d", &woche);
    printf("tage bis ferien=%i\n", 198 - (7 * woche - (7 - tag)));
    return 0;
}
