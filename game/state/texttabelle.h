// The text table: every word, label, name and message the game shows, copied once at start-up
// from the keyed text files text01.txt and text02.txt of the quest directory into fixed buffers.
// A key that the file lacks yields "DUMMY".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/state/bytebild.h"

// The buffers in their fixed order. The order is part of the save format: a save carries the
// first `TexteImSpielstand` bytes (from Nein to 60 bytes into WG0178) and a load lays them back.
// E(file, key, capacity): one buffer. L(file, member, printf key pattern, first number, count, capacity):
// a numbered family. N(file, member, count, capacity): a list whose keys are named one by one.
#define KORD_TEXTE(E, L, N)                                                  \
    E(1, Nein, 20)                                                           \
    E(1, Ja, 20)                                                             \
    E(1, in, 20)                                                             \
    E(1, Stadt, 20)                                                          \
    E(1, Stadtname, 20)                                                      \
    E(1, Schiff, 20)                                                         \
    E(1, Preis, 20)                                                          \
    E(1, Geld, 20)                                                           \
    E(1, Kapazitaet, 20)                                                     \
    E(1, Max, 20)                                                            \
    E(1, Ankauf, 20)                                                         \
    E(1, Verkauf, 20)                                                        \
    E(1, Pfund, 20)                                                          \
    E(1, Tonnen, 20)                                                         \
    E(1, Knoten, 20)                                                         \
    E(1, Schiffsrechnung, 20)                                                \
    E(1, Geschwindigkeit, 20)                                                \
    E(1, Restschuld, 20)                                                     \
    E(1, Schiffstyp, 20)                                                     \
    E(1, Schiffsname, 20)                                                    \
    E(1, Bauzeit, 20)                                                        \
    E(1, Besatzung, 20)                                                      \
    E(1, Bewaffnung, 20)                                                     \
    E(1, Tage, 20)                                                           \
    E(1, Tagen, 20)                                                          \
    E(1, Matrosen, 20)                                                       \
    E(1, Bestellung, 20)                                                     \
    E(1, Typ, 20)                                                            \
    E(1, Prozent, 20)                                                        \
    E(1, Name, 20)                                                           \
    E(1, Groesse, 20)                                                        \
    E(1, Kanonen, 20)                                                        \
    E(1, Erloes, 20)                                                         \
    E(1, Seite, 20)                                                          \
    E(1, Tuer, 20)                                                           \
    E(1, am, 20)                                                             \
    E(1, Zustand, 20)                                                        \
    E(1, Reparaturzeit, 20)                                                  \
    E(1, Kubikmeter, 20)                                                     \
    E(1, Versteigerung, 20)                                                  \
    E(1, Angreifen, 20)                                                      \
    E(1, Einlaufen, 20)                                                      \
    E(1, Captain, 20)                                                        \
    E(1, Schiffe, 20)                                                        \
    E(1, Kurs, 20)                                                           \
    E(1, SpielaniAn, 20)                                                     \
    E(1, SpielaniAus, 20)                                                    \
    E(1, Gesamt, 20)                                                         \
    E(1, Mannschaft, 20)                                                     \
    E(1, Kapitaene, 20)                                                      \
    E(1, Beutegeld, 20)                                                      \
    E(1, Nord, 20)                                                           \
    E(1, Nordwest, 20)                                                       \
    E(1, West, 20)                                                           \
    E(1, Suedwest, 20)                                                       \
    E(1, Sued, 20)                                                           \
    E(1, Suedost, 20)                                                        \
    E(1, Ost, 20)                                                            \
    E(1, Nordost, 20)                                                        \
    E(1, Kaufen, 20)                                                         \
    E(1, Verkaufen, 20)                                                      \
    E(1, Anfangsgebot, 20)                                                   \
    E(1, Einwohner, 20)                                                      \
    E(1, Land, 20)                                                           \
    E(1, Beuteschiff, 20)                                                    \
    E(1, Buch, 20)                                                           \
    E(1, Haendler, 20)                                                       \
    E(1, Nach, 20)                                                           \
    E(1, Sonderwaren, 20)                                                    \
    E(1, Neubau, 20)                                                         \
    E(1, Umbau, 20)                                                          \
    E(1, Waffen, 20)                                                         \
    E(1, Abwracken, 20)                                                      \
    E(1, Hafenmeister, 20)                                                   \
    E(1, Karte, 20)                                                          \
    E(1, Schreibzeug, 20)                                                    \
    E(1, Kiste, 20)                                                          \
    E(1, Anschlag, 20)                                                       \
    E(1, Lampe, 20)                                                          \
    E(1, Piratenlogbuch, 20)                                                 \
    E(1, Segel, 20)                                                          \
    E(1, Rumpf, 20)                                                          \
    E(1, Kapaz, 20)                                                          \
    E(1, Leute, 20)                                                          \
    E(1, Reparatur, 20)                                                      \
    E(1, Frist, 20)                                                          \
    E(1, Schiffsneubau, 20)                                                  \
    E(1, Haeuser, 20)                                                        \
    E(1, Entlassen, 20)                                                      \
    E(1, Einstellen, 20)                                                     \
    E(1, Warentermingeschaefte, 40)                                          \
    E(1, Warenkreditgeschaefte, 40)                                          \
    E(1, Manufaktur, 40)                                                     \
    E(1, Motivation, 40)                                                     \
    E(1, Knechte, 40)                                                        \
    E(1, Konfession, 40)                                                     \
    E(1, Mfm, 40)                                                            \
    E(1, Summe, 40)                                                          \
    E(1, Kassenbest, 40)                                                     \
    E(1, Lagerkasse, 40)                                                     \
    E(1, Schiffskasse, 40)                                                   \
    E(1, Jahre, 40)                                                          \
    E(1, InsSchiff, 40)                                                      \
    E(1, InsLager, 40)                                                       \
    E(1, VERFUEGT, 40)                                                       \
    E(1, Laden, 80)                                                          \
    E(1, Speichern, 80)                                                      \
    E(1, Leer, 80)                                                           \
    E(1, Ende, 80)                                                           \
    E(1, Spieloptionen, 80)                                                  \
    E(1, GeraeuscheAus, 80)                                                  \
    E(1, GeraeuscheAn, 80)                                                   \
    E(1, MusikAus, 80)                                                       \
    E(1, MusikAn, 80)                                                        \
    E(1, AtmosAus, 80)                                                       \
    E(1, AtmosAn, 80)                                                        \
    E(1, SeiteVor, 80)                                                       \
    E(1, SeiteZur, 80)                                                       \
    E(1, Spieler, 80)                                                        \
    E(1, Urkunde, 80)                                                        \
    E(1, Autosave, 200)                                                      \
    E(1, Ueberschreiben, 200)                                                \
    L(1, Ware, "Ware%02d", 1, 30, 41)                                        \
    L(1, Typname, "Typ_%02d", 1, 7, 21)                                      \
    L(1, Schiffsnamen, "Schiffsname%02d", 1, 20, 21)                         \
    L(1, Monatsname, "Monat%02d", 1, 12, 11)                                 \
    L(1, Wochentagsname, "Wochentag%d", 0, 7, 11)                            \
    L(1, H_Name, "H_Name%02d", 1, 12, 20)                                    \
    L(1, Piratenname, "Piratenname%02d", 0, 20, 40)                          \
    L(1, Piratenschiffsname, "Piratenschiffsname%02d", 0, 20, 40)            \
    L(1, Ansehen_Stadt, "Ansehen_Stadt%02d", 0, 10, 80)                      \
    L(1, ZustandH, "ZustandH%02d", 1, 6, 100)                                \
    L(1, ZunftName, "ZunftName%02d", 1, 6, 21)                               \
    L(1, Konfessionsname, "Konfession%d", 0, 4, 21)                          \
    L(1, KonfPerson, "KonfPerson%d", 0, 4, 21)                               \
    L(1, Merchant_KL, "Merchant_KL%02d", 1, 3, 80)                           \
    E(2, WG0001, 200)                                                        \
    E(2, WG0002, 200)                                                        \
    E(2, WG0003, 200)                                                        \
    E(2, WG0004, 200)                                                        \
    E(2, WG0005, 200)                                                        \
    E(2, WG0006, 200)                                                        \
    E(2, WG0007, 200)                                                        \
    E(2, WG0008, 200)                                                        \
    E(2, WG0009, 200)                                                        \
    E(2, WG0010, 200)                                                        \
    E(2, WG0011, 200)                                                        \
    E(2, WG0012, 200)                                                        \
    E(2, WG0013, 200)                                                        \
    E(2, WG0014, 200)                                                        \
    E(2, WG0015, 200)                                                        \
    E(2, WG0016, 200)                                                        \
    E(2, WG0017, 200)                                                        \
    E(2, WG0018, 200)                                                        \
    E(2, WG0019, 200)                                                        \
    E(2, WG0020, 200)                                                        \
    E(2, WG0021, 200)                                                        \
    E(2, WG0022, 200)                                                        \
    E(2, WG0023, 200)                                                        \
    E(2, WG0024, 200)                                                        \
    E(2, WG0025, 200)                                                        \
    E(2, WG0026, 200)                                                        \
    E(2, WG0027, 200)                                                        \
    E(2, WG0028, 200)                                                        \
    E(2, WG0029, 200)                                                        \
    E(2, WG0030, 200)                                                        \
    E(2, WG0031, 200)                                                        \
    E(2, WG0032, 200)                                                        \
    E(2, WG0033, 200)                                                        \
    E(2, WG0034, 200)                                                        \
    E(2, WG0035, 200)                                                        \
    E(2, WG0036, 200)                                                        \
    E(2, WG0037, 200)                                                        \
    E(2, WG0038, 200)                                                        \
    E(2, WG0039, 200)                                                        \
    E(2, WG0040, 200)                                                        \
    E(2, WG0041, 200)                                                        \
    E(2, WG0042, 200)                                                        \
    E(2, WG0043, 200)                                                        \
    E(2, WG0044, 200)                                                        \
    E(2, WG0045, 200)                                                        \
    E(2, WG0046, 200)                                                        \
    E(2, WG0047, 200)                                                        \
    E(2, WG0048, 200)                                                        \
    E(2, WG0049, 200)                                                        \
    E(2, WG0050, 200)                                                        \
    E(2, WG0051, 200)                                                        \
    E(2, WG0052, 200)                                                        \
    E(2, WG0053, 200)                                                        \
    E(2, WG0054, 200)                                                        \
    E(2, WG0055, 200)                                                        \
    E(2, WG0056, 200)                                                        \
    E(2, WG0057, 200)                                                        \
    E(2, WG0058, 200)                                                        \
    E(2, WG0059, 200)                                                        \
    E(2, WG0060, 200)                                                        \
    E(2, WG0061, 200)                                                        \
    E(2, WG0062, 200)                                                        \
    E(2, WG0063, 200)                                                        \
    E(2, WG0064, 200)                                                        \
    E(2, WG0065, 200)                                                        \
    E(2, WG0066, 200)                                                        \
    E(2, WG0067, 200)                                                        \
    E(2, WG0068, 200)                                                        \
    E(2, WG0069, 200)                                                        \
    E(2, WG0070, 200)                                                        \
    E(2, WG0071, 200)                                                        \
    E(2, WG0072, 200)                                                        \
    E(2, WG0073, 200)                                                        \
    E(2, WG0074, 200)                                                        \
    E(2, WG0075, 200)                                                        \
    E(2, WG0076, 200)                                                        \
    E(2, WG0077, 200)                                                        \
    E(2, WG0078, 200)                                                        \
    E(2, WG0079, 200)                                                        \
    E(2, WG0080, 200)                                                        \
    E(2, WG0081, 200)                                                        \
    E(2, WG0082, 200)                                                        \
    E(2, WG0083, 200)                                                        \
    E(2, WG0084, 200)                                                        \
    E(2, WG0085, 200)                                                        \
    E(2, WG0086, 200)                                                        \
    E(2, WG0087, 200)                                                        \
    E(2, WG0088, 200)                                                        \
    E(2, WG0089, 200)                                                        \
    E(2, WG0090, 200)                                                        \
    E(2, WG0091, 200)                                                        \
    E(2, WG0092, 200)                                                        \
    E(2, WG0093, 200)                                                        \
    E(2, WG0094, 200)                                                        \
    E(2, WG0095, 200)                                                        \
    E(2, WG0096, 200)                                                        \
    E(2, WG0097, 200)                                                        \
    E(2, WG0098, 200)                                                        \
    E(2, WG0099, 200)                                                        \
    E(2, WG0100, 200)                                                        \
    E(2, WG0101, 200)                                                        \
    E(2, WG0102, 200)                                                        \
    E(2, WG0103, 200)                                                        \
    E(2, WG0104, 200)                                                        \
    E(2, WG0105, 200)                                                        \
    E(2, WG0106, 200)                                                        \
    E(2, WG0107, 200)                                                        \
    E(2, WG0108, 200)                                                        \
    E(2, WG0109, 200)                                                        \
    E(2, WG0110, 200)                                                        \
    E(2, WG0111, 200)                                                        \
    E(2, WG0112, 200)                                                        \
    E(2, WG0113, 200)                                                        \
    E(2, WG0114, 200)                                                        \
    E(2, WG0115, 200)                                                        \
    E(2, WG0116, 200)                                                        \
    E(2, WG0117, 200)                                                        \
    E(2, WG0118, 200)                                                        \
    E(2, WG0119, 200)                                                        \
    E(2, WG0120, 200)                                                        \
    E(2, WG0121, 200)                                                        \
    E(2, WG0122, 200)                                                        \
    E(2, WG0123, 200)                                                        \
    E(2, WG0124, 200)                                                        \
    E(2, WG0125, 200)                                                        \
    E(2, WG0126, 200)                                                        \
    E(2, WG0127, 200)                                                        \
    E(2, WG0128, 200)                                                        \
    E(2, WG0129, 200)                                                        \
    E(2, WG0130, 200)                                                        \
    E(2, WG0131, 80)                                                         \
    E(2, WG0132, 80)                                                         \
    E(2, WG0133, 80)                                                         \
    E(2, WG0134, 80)                                                         \
    E(2, WG0135, 80)                                                         \
    E(2, WG0136, 80)                                                         \
    E(2, WG0137, 80)                                                         \
    E(2, WG0138, 80)                                                         \
    E(2, WG0139, 80)                                                         \
    E(2, WG0140, 80)                                                         \
    E(2, WG0141, 80)                                                         \
    E(2, WG0142, 80)                                                         \
    E(2, WG0143, 80)                                                         \
    E(2, WG0144, 80)                                                         \
    E(2, WG0145, 80)                                                         \
    E(2, WG0146, 80)                                                         \
    E(2, WG0147, 80)                                                         \
    E(2, WG0148, 80)                                                         \
    E(2, WG0149, 80)                                                         \
    E(2, WG0150, 80)                                                         \
    E(2, WG0151, 80)                                                         \
    E(2, WG0152, 80)                                                         \
    E(2, WG0153, 80)                                                         \
    E(2, WG0154, 80)                                                         \
    E(2, WG0155, 80)                                                         \
    E(2, WG0156, 80)                                                         \
    E(2, WG0157, 80)                                                         \
    E(2, WG0158, 80)                                                         \
    E(2, WG0159, 80)                                                         \
    E(2, WG0160, 80)                                                         \
    E(2, WG0161, 80)                                                         \
    E(2, WG0162, 80)                                                         \
    E(2, WG0163, 80)                                                         \
    E(2, WG0164, 80)                                                         \
    E(2, WG0165, 80)                                                         \
    E(2, WG0166, 80)                                                         \
    E(2, WG0167, 80)                                                         \
    E(2, WG0168, 80)                                                         \
    E(2, WG0169, 80)                                                         \
    E(2, WG0170, 80)                                                         \
    E(2, WG0171, 80)                                                         \
    E(2, WG0172, 80)                                                         \
    E(2, WG0173, 80)                                                         \
    E(2, WG0174, 80)                                                         \
    E(2, WG0175, 80)                                                         \
    E(2, WG0176, 80)                                                         \
    E(2, WG0177, 80)                                                         \
    E(2, WG0178, 80)                                                         \
    E(2, WG0179, 80)                                                         \
    E(2, WG0180, 80)                                                         \
    E(2, WG0181, 80)                                                         \
    E(2, WG0182, 80)                                                         \
    E(2, WG0183, 80)                                                         \
    E(2, WG0184, 80)                                                         \
    E(2, WG0185, 80)                                                         \
    E(2, WG0186, 80)                                                         \
    E(2, WG0187, 80)                                                         \
    E(2, WG0188, 80)                                                         \
    E(2, WG0189, 80)                                                         \
    E(2, WG0190, 80)                                                         \
    E(2, WG0191, 80)                                                         \
    E(2, WG0192, 80)                                                         \
    E(2, WG0193, 80)                                                         \
    E(2, WG0194, 80)                                                         \
    E(2, WG0195, 80)                                                         \
    E(2, WG0196, 80)                                                         \
    E(2, WG0197, 80)                                                         \
    E(2, WG0198, 80)                                                         \
    E(2, WG0199, 80)                                                         \
    E(2, WG0200, 80)                                                         \
    E(2, WG0201, 80)                                                         \
    E(2, WG0202, 80)                                                         \
    E(2, WG0203, 80)                                                         \
    E(2, WG0204, 80)                                                         \
    E(2, WG0205, 80)                                                         \
    E(2, WG0206, 80)                                                         \
    E(2, WG0207, 80)                                                         \
    E(2, WG0208, 80)                                                         \
    E(2, WG0209, 80)                                                         \
    E(2, WG0210, 80)                                                         \
    E(2, WG0211, 80)                                                         \
    E(2, WG0212, 80)                                                         \
    E(2, WG0213, 80)                                                         \
    E(2, WG0214, 80)                                                         \
    E(2, WG0215, 80)                                                         \
    E(2, WG0216, 80)                                                         \
    E(2, WG0217, 80)                                                         \
    E(2, WG0218, 80)                                                         \
    E(2, WG0219, 80)                                                         \
    E(2, WG0220, 80)                                                         \
    E(2, WG0221, 80)                                                         \
    E(2, WG0222, 80)                                                         \
    E(2, WG0223, 80)                                                         \
    E(2, WG0224, 80)                                                         \
    E(2, WG0225, 80)                                                         \
    E(2, WG0226, 80)                                                         \
    E(2, WG0227, 80)                                                         \
    E(2, WG0228, 80)                                                         \
    E(2, WG0229, 80)                                                         \
    E(2, WG0300, 100)                                                        \
    E(2, WG0301, 100)                                                        \
    E(2, WG0302, 100)                                                        \
    E(2, WG0303, 100)                                                        \
    E(2, WG0304, 100)                                                        \
    E(2, WG0305, 100)                                                        \
    E(2, WG0306, 100)                                                        \
    E(2, WG0307, 100)                                                        \
    E(2, WG0308, 100)                                                        \
    E(2, WG0309, 100)                                                        \
    E(2, WG0310, 100)                                                        \
    E(2, WG0311, 100)                                                        \
    E(2, WG0312, 100)                                                        \
    E(2, WG0313, 100)                                                        \
    E(2, WG0314, 100)                                                        \
    E(2, WG0315, 100)                                                        \
    E(2, WG0316, 100)                                                        \
    E(2, WG0317, 100)                                                        \
    E(2, WG0318, 100)                                                        \
    E(2, WG0319, 100)                                                        \
    E(2, WG0400, 200)                                                        \
    E(2, WG0401, 200)                                                        \
    E(2, WG0402, 200)                                                        \
    E(2, WG0403, 200)                                                        \
    E(2, WG0404, 200)                                                        \
    E(2, WG0405, 200)                                                        \
    E(2, WG0406, 200)                                                        \
    E(2, WG0407, 200)                                                        \
    E(2, WG0408, 200)                                                        \
    E(2, WG0409, 200)                                                        \
    E(2, WG0410, 200)                                                        \
    E(2, Nachricht011, 200)                                                  \
    E(2, Nachricht012, 200)                                                  \
    E(2, Nachricht013, 200)                                                  \
    E(2, Nachricht014, 200)                                                  \
    E(2, Nachricht015, 200)                                                  \
    E(2, Nachricht016, 200)                                                  \
    E(2, Nachricht017, 200)                                                  \
    E(2, Nachricht018, 200)                                                  \
    E(2, Nachricht019, 200)                                                  \
    E(2, Nachricht020, 200)                                                  \
    E(2, Nachricht021, 200)                                                  \
    E(2, Nachricht022, 200)                                                  \
    E(2, Nachricht023, 200)                                                  \
    E(2, Nachricht024, 200)                                                  \
    E(2, Nachricht025, 200)                                                  \
    E(2, Nachricht026, 200)                                                  \
    E(2, Nachricht027, 200)                                                  \
    E(2, Nachricht028, 200)                                                  \
    E(2, Nachricht029, 200)                                                  \
    E(2, Nachricht030, 200)                                                  \
    E(2, Nachricht031, 200)                                                  \
    E(2, Nachricht032, 200)                                                  \
    E(2, Nachricht033, 200)                                                  \
    E(2, Nachricht034, 200)                                                  \
    E(2, Nachricht035, 200)                                                  \
    E(2, Nachricht036, 200)                                                  \
    N(2, Landname, 9, 21)                                                    \
    L(2, GeschlossenHaendler, "GeschlossenHaendler%d", 0, 12, 200)           \
    L(2, GeschlossenWerft, "GeschlossenWerft%d", 0, 12, 200)                 \
    L(2, GeschlossenRathaus, "GeschlossenRathaus%d", 0, 12, 200)             \
    L(2, GeschlossenGesandtschaft, "GeschlossenGesandtschaft%d", 0, 12, 200) \
    N(1, Hotspotname, 11, 20)                                                \
    L(1, Meldungstext, "Meldung%03d", 1, 18, 80)                             \
    L(1, FASS, "FASS%02d", 1, 7, 40)                                         \
    L(1, MA_Schiff, "MA_Schiff%02d", 1, 6, 80)                               \
    L(1, Lager_KL, "Lager_KL%02d", 1, 6, 40)                                 \
    L(1, Taverne_KL, "Taverne_KL%02d", 1, 8, 80)                             \
    L(1, Gesandtschaft_KL, "Gesandtschaft_KL%02d", 1, 7, 40)                 \
    L(1, Vorraum_KL, "Vorraum_KL%02d", 1, 6, 40)                             \
    L(1, Rathaus_KL, "Rathaus_KL%02d", 1, 7, 40)                             \
    L(1, Kirche_KL, "Kirche_KL%02d", 1, 7, 80)                               \
    L(1, Kerker, "Kerker%02d", 0, 6, 20)                                     \
    L(1, Merchant_Ziele, "Merchant_Ziele_%02d", 1, 10, 40)                   \
    L(1, Zeile, "Zeile%02d", 1, 2, 200)

struct Texttabelle {
#define KORD_TEXT_E(datei, name, kap) Text<kap> name;
#define KORD_TEXT_L(datei, name, format, erste, anzahl, kap) Text<kap> name[anzahl];
#define KORD_TEXT_N(datei, name, anzahl, kap) Text<kap> name[anzahl];
    KORD_TEXTE(KORD_TEXT_E, KORD_TEXT_L, KORD_TEXT_N)
#undef KORD_TEXT_E
#undef KORD_TEXT_L
#undef KORD_TEXT_N
};

/// The table of this run.
extern Texttabelle Texte;

/// Bytes of the table that a save file carries, from its start.
inline constexpr size_t TexteImSpielstand = 39600;

/// The table's bytes in their order.
std::span<uint8_t> TextBytes();

/// Reads a whole text file into the one file buffer (plain, no mask); a file that cannot be read
/// leaves the buffer empty.
void LadeTextdatei(const char* name);
/// Frees the file buffer.
void GibTextdateiFrei();
/// Copies the text of `schluessel` from the file buffer into `ziel`, cut to fit and terminated;
/// "DUMMY" when the key is not there. Keys compare without regard to case.
void HoleText(const char* schluessel, std::span<char> ziel);
template <size_t N>
void HoleText(const char* schluessel, Text<N>& ziel) {
    HoleText(schluessel, std::span<char>(ziel.z, N));
}
/// Fills the whole table and the names of merchants, towns and goods' units.
void LadeTexte();
/// How many buffers of text file 1 or 2 hold "DUMMY" (their key was not found), of how many.
struct FehlendeTexte {
    int Fehlt = 0, Alle = 0;
};
FehlendeTexte ZaehleFehlendeTexte(int datei);
/// Restores the default name of human player 0..3 from text01.txt.
void LadeSpielernamen(int spieler);

/// The trader of a town; Irland has none (empty text).
const char* Haendlername(int stadt);
