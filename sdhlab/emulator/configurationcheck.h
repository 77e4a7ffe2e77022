#pragma once

#include "emulator/requiredconfig.h"

#include <QString>

struct EmulatorConfig;
class PortErrorDialog;
class SchemeWindow;

// The gate to the connection scheme: the three tests of the required configuration in
// their order on the configuration as it stands. The first that fails is told in the
// "Error!" dialog; when all hold, the scheme opens. Returns once the dialog or the scheme
// has closed; the configuration is only read.
void runConfigurationCheck(const EmulatorConfig& config, PortErrorDialog& errors,
                           SchemeWindow& scheme);

// What the student is told when `test` fails.
QString configurationMessage(RequiredConfig::Test test);
