// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Right, but leaves eight children behind, each in a session of its own, holding its
// output open and using all the processor time it gets.
#include <stdio.h>
#include <unistd.h>

int main(void)
{
    int tag = 0;
    int woche = 0;
    puts("Welcher Wochentag ist heute? (Montag=1, Sonntag=7) ");
    scanf("%d", &tag);
    puts("Welche Kalenderwoche ist jetzt? ");
    scanf("%d", &woche);
    printf("Es sind noch %d Tage bis es Vorlesungsfrei ist. \n", 198 - 7 * woche + tag);
    fflush(stdout);
    for (int child = 0; child < 8; ++child) {
        if (fork() == 0) {
            setsid();
            for (;;) {
            }
        }
    }
    return 0;
}
