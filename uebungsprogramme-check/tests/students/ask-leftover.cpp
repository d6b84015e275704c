// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// A right countdown-ask that leaves a child behind in a session of its own, its streams
// closed, waiting for ever.
#include <cstdio>
#ifndef _WIN32
#include <unistd.h>
#endif

int tag;
int woche;

int main()
{
    std::puts("Welcher Wochentag ist heute? (Montag=1, Sonntag=7) ");
    std::scanf("%d", &tag);
    std::puts("Welche Kalenderwoche ist jetzt? ");
    std::scanf("%d", &woche);
    std::printf("Es sind noch %d Tage bis es Vorlesungsfrei ist. \n", 198 - 7 * woche + tag);
    std::fflush(stdout);
#ifndef _WIN32
    if (fork() == 0) {
        setsid();
        close(0);
        close(1);
        close(2);
        for (;;) {
            pause();
        }
    }
#endif
}
