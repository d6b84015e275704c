// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// A student's answer in plain C, the value scanf returns ignored as the exercise does.
#include <stdio.h>

int tag;
int woche;

int main(void)
{
    puts("Welcher Wochentag ist heute? (Montag=1, Sonntag=7) ");
    scanf("%d", &tag);
    puts("Welche Kalenderwoche ist jetzt? ");
    scanf("%d", &woche);
    printf("Es sind noch %d Tage bis es Vorlesungsfrei ist. \n", 198 - 7 * woche + tag);
    return 0;
}
