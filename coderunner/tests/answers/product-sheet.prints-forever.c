// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Prints its heading without end.
#include <stdio.h>

int main(void)
{
    for (;;) {
        puts("Produkte aus dem Nahrungsmittelbereich ");
    }
}
