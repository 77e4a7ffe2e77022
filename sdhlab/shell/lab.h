#pragma once

#include "emulator/emulatorconfig.h"

#include <memory>

class AdmissionWindow;
class AllocationWindow;
class AppChoiceDialog;
class AppearanceWindow;
class GuideWindow;
class LabMenuWindow;
class PayloadWindow;
class PortErrorDialog;
class SchemeWindow;
class StationsWindow;
class SubrackWindow;
class TableChoiceDialog;
class WrongConfigDialog;

// The lab's start-up: creates every window once, in the lab's order (the menu first, as
// the main window), wires them together and shows the menu. The program ends when the
// menu closes.
class Lab {
public:
    Lab();
    ~Lab();
    Lab(const Lab&) = delete;
    Lab& operator=(const Lab&) = delete;

    LabMenuWindow& menu() { return *m_menu; }
    GuideWindow& guide() { return *m_guide; }
    AppearanceWindow& appearance() { return *m_appearance; }
    EmulatorConfig& config() { return m_config; }
    SubrackWindow& subrack() { return *m_subrack; }
    PayloadWindow& payload() { return *m_payload; }
    WrongConfigDialog& wrongConfig() { return *m_wrongConfig; }
    TableChoiceDialog& tableChoice() { return *m_tableChoice; }
    StationsWindow& stations() { return *m_stations; }
    AppChoiceDialog& appChoice() { return *m_appChoice; }
    AllocationWindow& allocation() { return *m_allocation; }
    SchemeWindow& scheme() { return *m_scheme; }
    PortErrorDialog& allocationError() { return *m_allocationError; }
    PortErrorDialog& checkError() { return *m_checkError; }
    AdmissionWindow& admission() { return *m_admission; }

private:
    void wireAdmission();
    void wireEmulator();

    EmulatorConfig m_config; // shared by the emulator's windows, which it outlives
    // In the order of creation; destroyed in reverse.
    std::unique_ptr<LabMenuWindow> m_menu;
    std::unique_ptr<GuideWindow> m_guide;
    std::unique_ptr<TableChoiceDialog> m_tableChoice;
    std::unique_ptr<SubrackWindow> m_subrack;
    std::unique_ptr<StationsWindow> m_stations;
    std::unique_ptr<PayloadWindow> m_payload;
    std::unique_ptr<AppChoiceDialog> m_appChoice;
    std::unique_ptr<WrongConfigDialog> m_wrongConfig;
    std::unique_ptr<AllocationWindow> m_allocation;
    std::unique_ptr<SchemeWindow> m_scheme;
    std::unique_ptr<AppearanceWindow> m_appearance;
    std::unique_ptr<PortErrorDialog> m_allocationError; // "Error!" of the TU-12 allocation
    std::unique_ptr<PortErrorDialog> m_checkError;      // "Error!" of the configuration check
    std::unique_ptr<AdmissionWindow> m_admission;
};
