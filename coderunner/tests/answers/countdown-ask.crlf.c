// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Every line ended by CR LF.
#include <stdio.h>

int tag;
int woche;

int main(void)
{
    printf("Welcher Wochentag ist heute? (Montag=1, Sonntag=7) \r\n");
    scanf("%d", &tag);
    printf("Welche Kalenderwoche ist jetzt? \r\n");
    scanf("%d", &woche);
    printf("Es sind noch %d Tage bis es Vorlesungsfrei ist. \r\n", 198 - 7 * woche + tag);
    return 0;
}
