// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// A student's countdown-dayofyear, right.
#include <stdio.h>

int main(void)
{
    int tag;
    int woche;
    printf("welcher wochentag ist heute?\n");
    scanf("%i", &tag);
    printf("welche kalenderwoche ist jetzt?\n");
    scanf("%i", &woche);
    printf("tage bis ferien=%i\n", 198 - (7 * woche - (7 - tag)));
    return 0;
}
