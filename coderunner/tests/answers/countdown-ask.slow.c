// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Right, but each run waits 1.5 s first.
#include <stdio.h>
#include <time.h>

int main(void)
{
    int tag = 0;
    int woche = 0;
    struct timespec wait = {1, 500000000};
    nanosleep(&wait, NULL);
    puts("Welcher Wochentag ist heute? (Montag=1, Sonntag=7) ");
    scanf("%d", &tag);
    puts("Welche Kalenderwoche ist jetzt? ");
    scanf("%d", &woche);
    printf("Es sind noch %d Tage bis es Vorlesungsfrei ist. \n", 198 - 7 * woche + tag);
    return 0;
}
