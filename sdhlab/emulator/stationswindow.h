#pragma once

#include <QWidget>

class QAction;
class QListWidget;

// The element manager's first screen, the alarm synthesis of a network of one station.
// Nearly all of it is fixed decoration; selecting the station opens the way to its
// applications. Closing it only hides it.
class StationsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StationsWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is already open.
    void showStations();

    void setVisible(bool visible) override;

Q_SIGNALS:
    // "Application_Choice": the application choice runs in full before the signal returns.
    void applicationChoiceRequested();
    // "Exit" or the close box: the window has hidden.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void clickStation();
    void toggleMenuBarKeys();

    QListWidget* m_stationList = nullptr;
    QAction* m_applicationChoice = nullptr;
    QAction* m_help = nullptr;
    QAction* m_exit = nullptr;
};
