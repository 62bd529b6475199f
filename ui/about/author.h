// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Who made the program, as the about window and the splash credit it. The project
// signs as itself; the postal and telephone details are placeholders on purpose.
namespace author {

inline const QString kFirstName = QStringLiteral("Projet");
inline const QString kSurname = QStringLiteral("OHMIRA"); // credited in capitals
inline const QString kName = QStringLiteral("Projet Ohmira");
inline const QString kStreet = QStringLiteral("1, rue de l'Exemple");
inline const QString kPostcodeAndTown = QStringLiteral("00000 Exempleville");
inline const QString kTelephoneAndFax = QStringLiteral("00 00 00 00 00");
inline const QString kEmail = QStringLiteral("ohmira@example.org");
inline const QString kWebPage = QStringLiteral("https://www.example.org/ohmira/");

} // namespace author
