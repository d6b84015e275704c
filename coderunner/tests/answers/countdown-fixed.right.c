// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// A student's countdown-fixed, right.
#include <stdio.h>

int Tag;
int Woche;

int main(void)
{
    puts("Welcher Tag ist heute? ");
    Tag = 7;
    printf("Heute ist der %i. \n", Tag);
    puts("Welche Kalenderwoche haben wir? ");
    Woche = 2;
    printf("Diese Woche ist die %i. Kalenderwoche. \n", Woche);
    printf("Es sind %i Tage noch bis zu den Ferien. \n", 198 - 7 * Woche + Tag);
    return 0;
}
