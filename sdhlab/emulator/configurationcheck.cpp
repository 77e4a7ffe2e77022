/*
 * Lets the user through to the connection scheme only when the configuration passes its tests;
 * otherwise the first failing test picks the one message shown.
 */
#include "emulator/configurationcheck.h"

#include "emulator/porterrordialog.h"
#include "emulator/schemewindow.h"

QString configurationMessage(RequiredConfig::Test test) {
    switch (test) {
    case RequiredConfig::Test::Subrack:
        return QStringLiteral("Произведите корректную конфигурацию мультиплексора");
    case RequiredConfig::Test::Payload:
        return QStringLiteral(
            "Произведите корректную конфигурацию структуры нагрузки и сигнальных меток");
    case RequiredConfig::Test::Tu12:
        // Leaves the switch for the return at the end, so the function has a result on every path.
        break;
    }
    // The "х" of "21х2" is Cyrillic in the system's text: kept so.
    return QStringLiteral(
        "Произведите корректную настройку распределения TU-12 для трибутарных блоков 21х2");
}

void runConfigurationCheck(const EmulatorConfig& config, PortErrorDialog& errors,
                           SchemeWindow& scheme) {
    // Only one failure is reported at a time; the next shows up at a later check.
    if (const std::optional<RequiredConfig::Test> failing = RequiredConfig::firstFailing(config))
        errors.showMessage(configurationMessage(*failing));
    else
        scheme.openModal();
}
