// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <algorithm>

namespace {

constexpr int kBadInput = 2;

struct Outcome {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as a user's script starts it: no display of any kind in its environment, so a
// look-up that reached for a window would fail instead of passing unseen. [platform] gives
// it one, for a start with windows.
Outcome run(const QStringList& arguments, const QString& platform = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OHMIRA_EXECUTABLE), arguments);
    Outcome outcome;
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitStatus = process.exitStatus();
    outcome.exitCode = process.exitCode();
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

QString lines(const QStringList& texts) {
    return texts.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList split(const char* arguments) {
    return QString::fromUtf8(arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void bands_data();
    void bands();
    void value_data();
    void value();
    void badInput_data();
    void badInput();
    void help_data();
    void help();
    void version();
    void exitWhenReady_data();
    void exitWhenReady();
};

namespace {

// Both look-ups: the row's answer on standard output, nothing on error, status 0.
void answersOnStandardOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.out, expected);
    QCOMPARE(outcome.exitCode, 0);
}

} // namespace

void TestCommandLine::bands_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char* name, const char* arguments, const char* result,
                        const char* limits, const char* series) {
        QTest::newRow(name) << split(arguments)
                            << lines({QString::fromUtf8(result), QString::fromUtf8(limits),
                                      QString::fromUtf8(series)});
    };
    row("4.7k gold", "--bands jaune violet rouge or", "4.7kΩ ±5%", "4.465kΩ <x< 4.935kΩ",
        "Séries CEI 60063 : E6, E12, E24");
    row("three bands mean 20%", "--bands marron noir rouge", "1kΩ ±20%", ".8kΩ <x< 1.2kΩ",
        "Séries CEI 60063 : E6, E12, E24");
    row("any case, accents optional", "--bands BLEU Gris jaune Doré", "680kΩ ±5%",
        "646kΩ <x< 714kΩ", "Séries CEI 60063 : E6, E12, E24");
    row("accented silver", "--bands rouge rouge vert argenté", "2.2MΩ ±10%", "1.98MΩ <x< 2.42MΩ",
        "Séries CEI 60063 : E6, E12, E24");
    row("no band is 20%", "--bands blanc blanc bleu sans", "99MΩ ±20%", "79.2MΩ <x< 118.8MΩ",
        "Séries CEI 60063 : aucune (voisines E24 : 91MΩ / 100MΩ)");
    row("black band is 20%", "--bands blanc blanc bleu noir", "99MΩ ±20%", "79.2MΩ <x< 118.8MΩ",
        "Séries CEI 60063 : aucune (voisines E24 : 91MΩ / 100MΩ)");
    row("E24 only", "--bands jaune orange rouge marron", "4.3kΩ ±1%", "4.257kΩ <x< 4.343kΩ",
        "Séries CEI 60063 : E24");
    row("in no series", "--bands jaune jaune rouge vert", "4.4kΩ ±0.5%", "4.378kΩ <x< 4.422kΩ",
        "Séries CEI 60063 : aucune (voisines E24 : 4.3kΩ / 4.7kΩ)");
    row("zero ohm", "--bands noir noir noir or", "0Ω ±5%", "0Ω <x< 0Ω",
        "Séries CEI 60063 : aucune");
}

void TestCommandLine::bands() {
    answersOnStandardOutput();
}

void TestCommandLine::value_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const QString fourKSeven = lines(
        {QStringLiteral("jaune violet rouge or"), QStringLiteral("4.7kΩ ±5%"),
         QStringLiteral("4.465kΩ <x< 4.935kΩ"), QStringLiteral("Séries CEI 60063 : E6, E12, E24")});
    QTest::newRow("4.7k") << split("--value 4.7k") << fourKSeven;
    QTest::newRow("decimal comma") << split("--value 4,7k") << fourKSeven;
    QTest::newRow("unit as point") << split("--value 4k7") << fourKSeven;
    QTest::newRow("ohm sign") << split("--value 4.7kΩ") << fourKSeven;
    QTest::newRow("ohm word") << QStringList{QStringLiteral("--value"), QStringLiteral("4.7 kohm")}
                              << fourKSeven;
    QTest::newRow("digits dropped, not rounded") << split("--value 4.79k") << fourKSeven;
    QTest::newRow("tolerance 5 given") << split("--value 4.7k --tolerance 5") << fourKSeven;

    const auto row = [](const char* name, const char* arguments, const char* colours,
                        const char* result, const char* limits, const char* series) {
        QTest::newRow(name) << split(arguments)
                            << lines({QString::fromUtf8(colours), QString::fromUtf8(result),
                                      QString::fromUtf8(limits), QString::fromUtf8(series)});
    };
    row("470", "--value 470", "jaune violet marron or", "470Ω ±5%", "446.5Ω <x< 493.5Ω",
        "Séries CEI 60063 : E6, E12, E24");
    row("8.2M", "--value 8.2M", "gris rouge vert or", "8.2MΩ ±5%", "7.79MΩ <x< 8.61MΩ",
        "Séries CEI 60063 : E12, E24");
    row("1 ohm, half a percent", "--value 1 --tolerance 0,5", "noir marron noir vert", "1Ω ±0.5%",
        ".995Ω <x< 1.005Ω", "Séries CEI 60063 : E6, E12, E24");
    row("largest, 20%", "--value 99M --tolerance 20", "blanc blanc bleu noir", "99MΩ ±20%",
        "79.2MΩ <x< 118.8MΩ", "Séries CEI 60063 : aucune (voisines E24 : 91MΩ / 100MΩ)");
    row("below ten ohm", "--value 4R7", "noir jaune noir or", "4Ω ±5%", "3.8Ω <x< 4.2Ω",
        "Séries CEI 60063 : aucune (voisines E24 : 3.9Ω / 4.3Ω)");
    row("equals signs and percent", "--value=9.2k --tolerance=10%", "blanc rouge rouge argent",
        "9.2kΩ ±10%", "8.28kΩ <x< 10.12kΩ",
        "Séries CEI 60063 : aucune (voisines E24 : 9.1kΩ / 10kΩ)");
    row("exact decimal product", "--value 0.0015M --tolerance 1", "marron vert rouge marron",
        "1.5kΩ ±1%", "1.485kΩ <x< 1.515kΩ", "Séries CEI 60063 : E6, E12, E24");
}

void TestCommandLine::value() {
    answersOnStandardOutput();
}

void TestCommandLine::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const auto row = [](const char* name, const QStringList& arguments, const char* message) {
        QTest::newRow(name) << arguments
                            << QStringLiteral("ohmira : ") + QString::fromUtf8(message) +
                                   QLatin1Char('\n');
    };
    row("unknown colour", split("--bands pourpre violet rouge or"),
        "Couleur inconnue : « pourpre » (couleurs : noir, marron, rouge, orange, jaune, vert, "
        "bleu, violet, gris, blanc, or, argent ou sans).");
    row("violet multiplier", split("--bands jaune violet violet or"),
        "Couleur non proposée pour le multiplicateur : « violet » (noir, marron, rouge, orange, "
        "jaune, vert ou bleu).");
    row("gold multiplier", split("--bands jaune violet Or"),
        "Couleur non proposée pour le multiplicateur : « Or » (noir, marron, rouge, orange, "
        "jaune, vert ou bleu).");
    row("no band as a digit", split("--bands sans violet rouge"),
        "Couleur non proposée pour le 1er anneau : « sans » (noir, marron, rouge, orange, "
        "jaune, vert, bleu, violet, gris ou blanc).");
    row("yellow tolerance", split("--bands jaune violet rouge jaune"),
        "Couleur non proposée pour la tolérance : « jaune » (vert, marron, rouge, or, argent, "
        "noir ou sans).");
    row("two colours", split("--bands jaune violet"),
        "Il faut trois ou quatre couleurs après --bands, et non 2.");
    row("five colours", split("--bands jaune violet rouge or or"),
        "Il faut trois ou quatre couleurs après --bands, et non 5.");
    row("above 99M", split("--value 120M"),
        "Valeur hors limites : « 120M » (entre 1 et 99.000.000 ohm).");
    row("just above 99M", split("--value 99000001"),
        "Valeur hors limites : « 99000001 » (entre 1 et 99.000.000 ohm).");
    row("below 1 ohm", split("--value 0.5"),
        "Valeur hors limites : « 0.5 » (entre 1 et 99.000.000 ohm).");
    row("negative", split("--value -5"),
        "Valeur hors limites : « -5 » (entre 1 et 99.000.000 ohm).");
    row("unreadable", split("--value abc"),
        "Valeur illisible : « abc » (par exemple 470, 4.7k, 4,7k, 4k7 ou 8.2M).");
    row("unknown unit", split("--value 4.7x"),
        "Valeur illisible : « 4.7x » (par exemple 470, 4.7k, 4,7k, 4k7 ou 8.2M).");
    row("two points", split("--value 1.2.3k"),
        "Valeur illisible : « 1.2.3k » (par exemple 470, 4.7k, 4,7k, 4k7 ou 8.2M).");
    row("empty value", split("--value="), "Il manque une valeur après « --value ».");
    row("missing value", split("--value"), "Il manque une valeur après « --value ».");
    row("tolerance not offered", split("--value 4.7k --tolerance 3"),
        "Tolérance non proposée : « 3 » (0,5, 1, 2, 5, 10 ou 20 %).");
    row("tolerance alone", split("--tolerance 5"), "--tolerance ne s'emploie qu'avec --value.");
    row("both look-ups", split("--bands jaune violet rouge --value 4.7k"),
        "--bands et --value ne vont pas ensemble.");
    row("stray argument", split("--value 4.7k rouge"), "Argument inattendu : « rouge ».");
    row("unknown option", split("--value 4.7k --colour"), "Option inconnue : « --colour ».");
}

void TestCommandLine::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.err, message);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.exitCode, kBadInput);
}

void TestCommandLine::help_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << QStringLiteral("--help");
    QTest::newRow("short") << QStringLiteral("-h");
}

void TestCommandLine::help() {
    QFETCH(QString, option);
    const Outcome outcome = run({option});
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    const QStringList shown = outcome.out.split(QLatin1Char('\n'));
    QCOMPARE(shown.constFirst(), QStringLiteral("Utilisation : ohmira [options] [couleurs...]"));
    for (const char* expected :
         {"  ohmira --bands jaune violet rouge or", "  ohmira --value 4k7 --tolerance 1",
          "  --bands ", "  --value <valeur> ", "  --tolerance <pourcentage> ",
          "  --exit-when-ready ", "  -v, --version ", "  couleurs "}) {
        const QString text = QString::fromUtf8(expected);
        QVERIFY2(std::any_of(shown.cbegin(), shown.cend(),
                             [&text](const QString& line) { return line.startsWith(text); }),
                 qPrintable(text));
    }
}

void TestCommandLine::version() {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const Outcome outcome = run({option});
        QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.out, QStringLiteral("Ohmira " OHMIRA_VERSION "\n"));
    }
}

void TestCommandLine::exitWhenReady_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("alone") << QStringList{QStringLiteral("--exit-when-ready")};
    // Arguments it does not know never stopped a start with windows.
    QTest::newRow("after an unknown one")
        << QStringList{QStringLiteral("--geometry-of-old"), QStringLiteral("--exit-when-ready")};
}

// A start with windows, splash and all, that ends by itself once the main window is ready
// and painted: what the start-up benchmark times. Without the option it would not end.
void TestCommandLine::exitWhenReady() {
    QFETCH(QStringList, arguments);
    const Outcome outcome = run(arguments, QStringLiteral("offscreen"));
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, QString());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
