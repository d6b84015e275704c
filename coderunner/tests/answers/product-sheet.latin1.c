// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Its ü in Latin-1, a byte that is no UTF-8.
#include <stdio.h>

int main(void)
{
    unsigned char gewicht;
    unsigned char vegetarisch;
    unsigned char tag;
    unsigned char preis;
    unsigned char land;
    puts("Produkte aus dem Nahrungsmittelbereich ");
    puts("Gewicht pro Gramm: ");
    gewicht = 10;
    printf("%u \n", gewicht);
    puts("F\xfcr Vegetarier geeignet / nicht geeignet: ");
    vegetarisch = 10;
    printf("%u \n", vegetarisch);
    puts("Produktionstag des laufenden Jahres: ");
    tag = 10;
    printf("%u \n", tag);
    puts("Preis in Euro: ");
    preis = 10;
    printf("%u \n", preis);
    puts("einstelliges Länderkennzeichen (D für Deutschland): ");
    land = 10;
    printf("%u \n", land);
    return 0;
}
