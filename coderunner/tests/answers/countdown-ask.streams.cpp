// SPDX-FileCopyrightText: 2026 the uebungsprogramme authors
// SPDX-License-Identifier: MIT
//
// Right, in C++ with streams.
#include <iostream>

int main()
{
    int tag = 0;
    int woche = 0;
    std::cout << "Welcher Wochentag ist heute? (Montag=1, Sonntag=7) \n";
    std::cin >> tag;
    std::cout << "Welche Kalenderwoche ist jetzt? \n";
    std::cin >> woche;
    std::cout << "Es sind noch " << 198 - 7 * woche + tag << " Tage bis es Vorlesungsfrei ist. \n";
}
