// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Crashes after its second line.
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    puts("Welcher Tag ist heute? ");
    printf("Heute ist der %i. \n", 7);
    fflush(stdout);
    abort();
}
