// The emulator's subrack and payload tables and the subrack's verdict dialog, driven through
// their controls as a student drives them.
#include "emulator/emulatorconfig.h"
#include "emulator/payloadwindow.h"
#include "emulator/requiredconfig.h"
#include "emulator/subrackwindow.h"
#include "emulator/wrongconfigdialog.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "shell/appearancewindow.h"
#include "shell/lab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using platform::testing::BlockWatch;
using platform::testing::control;
using platform::testing::ModalWatch;

namespace {

const QString Assigned = QStringLiteral("Assigned Card");
const QString Unassigned = QStringLiteral("Unassigned Card");

// Controls are found by object name and type, so the names given in the window are part of what
// these tests depend on. The name ends in the slot number, as in SlotButton8.
QRadioButton* slotButton(QWidget* window, int slot) {
    return control<QRadioButton>(window, QStringLiteral("SlotButton%1").arg(slot));
}

// The same for the payload, where the name ends in the element's code: ElementButton25 is element
// 25.
QRadioButton* element(QWidget* window, int code) {
    return control<QRadioButton>(window, QStringLiteral("ElementButton%1").arg(code));
}

// On the indicator, which is inside the button's click area whatever its caption.
void clickRadio(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

void clickButton(QWidget* window, const char* name) {
    QTest::mouseClick(control<QPushButton>(window, QLatin1String(name)), Qt::LeftButton);
}

QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Returns false, without clicking, if the text is missing or found more than once. Callers wrap it
// in QVERIFY, so that a card missing from the list fails the test instead of being passed over.
bool clickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    // An item out of view has its rectangle outside the viewport, and a click there would miss it.
    // So the list is scrolled before the rectangle is asked for.
    list->scrollToItem(found.first());
    // The click goes to the viewport, which receives the list's mouse events and in whose
    // coordinates visualItemRect() answers.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    return true;
}

// A click in the list's empty part, below its items.
void clickBelowItems(QListWidget* list) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(5, list->viewport()->height() - 3));
}

// Searches all levels below the window, so disabled buttons and buttons inside frames are found
// too.
QList<QRadioButton*> radios(QWidget* window) {
    return window->findChildren<QRadioButton*>();
}

QList<QRadioButton*> checkedRadios(QWidget* window) {
    QList<QRadioButton*> checked;
    for (QRadioButton* button : radios(window))
        if (button->isChecked())
            checked << button;
    return checked;
}

// Every radio button of the window belongs to one exclusive group.
bool oneGroup(QWidget* window) {
    // The window must have at least one radio button, as the group of the first one is the measure
    // for the rest. Buttons that can't be chosen have to be in the group as well.
    const QList<QRadioButton*> all = radios(window);
    QButtonGroup* group = all.first()->group();
    if (!group || !group->exclusive())
        return false;
    for (QRadioButton* button : all)
        if (button->group() != group)
            return false;
    return true;
}

// The subrack window with its verdict dialog, as the lab wires them.
struct Subrack {
    EmulatorConfig config;
    WrongConfigDialog verdict;
    SubrackWindow window{config};
    QListWidget* cards = nullptr;

    Subrack() {
        // Has to happen before "Ok" is clicked. Without a dialog the window reports an error
        // instead of a verdict, as okWithoutVerdictDialogIsReported() shows.
        window.setVerdictDialog(verdict);
        window.show();
        cards = control<QListWidget>(&window, QStringLiteral("CardList"));
    }
    // The slot is clicked first, because that fills the list with its cards. On a disabled slot
    // the click does nothing and the list still belongs to the slot before, so slot 8 can be used
    // only after slot 7 is assigned.
    bool choose(int slot, const QString& card) {
        clickRadio(slotButton(&window, slot));
        return clickItem(cards, card);
    }
    // The picks run from left to right and stop at the first that fails. Slot 7 must come before
    // slot 8, which stays disabled until then. Slot 9 comes last, so it is the selected slot
    // afterwards.
    bool chooseRequired() {
        return choose(1, Assigned) && choose(3, QStringLiteral("21x2M Trib")) &&
               choose(5, QStringLiteral("S-1.1 Agg")) && choose(7, Assigned) &&
               choose(8, Assigned) && choose(9, QStringLiteral("S-1.1 Agg"));
    }
};

// The payload window on its own record, with no dialog beside it. Like Subrack, it shows the
// window at once, so tests that open it modally hide it first.
struct Payload {
    EmulatorConfig config;
    PayloadWindow window{config};
    QListWidget* structure = nullptr;
    QListWidget* label = nullptr;

    Payload() {
        window.show();
        structure = control<QListWidget>(&window, QStringLiteral("StructureList"));
        label = control<QListWidget>(&window, QStringLiteral("LabelList"));
    }
    // Asks the table which of the two lists serves the element. The code must be one of the
    // table's, since payloadSpec() returns null for others.
    QListWidget* listOf(int code) {
        return EmulatorConfig::payloadSpec(code)->list == EmulatorConfig::PayloadList::Structure
                   ? structure
                   : label;
    }
};

} // namespace

// Modal windows are driven through ModalWatch. The watch is set up before the window opens, its
// function clicks inside the open window and closes it, and control then comes back to the line
// after openModal(), where ok() is checked. A QVERIFY inside such a function leaves only that
// function, so the outer test still has to look at the results.
class TestEmulatorTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- the subrack

    void subrackAtStart() {
        Subrack s;
        QCOMPARE(s.window.windowTitle(), QStringLiteral("SUBRACK CONFIGURATION"));
        QCOMPARE(s.window.size(), QSize(694, 457));
        // Slot 0 stands for no slot selected; the real ones start at 1.
        QCOMPARE(s.window.selectedSlot(), 0);
        QCOMPARE(s.cards->count(), 0);
        for (int slot = 1; slot <= EmulatorConfig::SlotCount; ++slot) {
            QRadioButton* button = slotButton(&s.window, slot);
            QCOMPARE(button->text(), Unassigned);
            // Slot 8 waits for the main card in slot 7, and slots 11 and 12 have no cards to
            // choose from.
            QCOMPARE(button->isEnabled(), slot != 8 && slot != 11 && slot != 12);
            QCOMPARE(control<QLabel>(&s.window, QStringLiteral("SlotNumber%1").arg(slot))->text(),
                     QStringLiteral("Slot %1").arg(slot));
            QCOMPARE(control<QLabel>(&s.window, QStringLiteral("SlotTitle%1").arg(slot))->text(),
                     QString(EmulatorConfig::slotSpec(slot)->title));
        }
        // Two slots in different places are enough to notice a shift of the layout; the sizes and
        // positions are fixed pixels.
        QCOMPARE(slotButton(&s.window, 3)->geometry(), QRect(14, 217, 146, 17));
        QCOMPARE(slotButton(&s.window, 10)->geometry(), QRect(438, 313, 145, 17));

        QList<QRadioButton*> fixed;
        for (QRadioButton* button : radios(&s.window))
            if (button->objectName().startsWith(QLatin1String("SubSlotButton")))
                fixed << button;
        // The number is checked before the loop, as a changed name prefix would otherwise leave
        // the loop with nothing to check.
        QCOMPARE(fixed.size(), 18);
        for (QRadioButton* button : fixed) {
            QCOMPARE(button->text(), QStringLiteral("Unass."));
            QVERIFY(!button->isEnabled());
        }
        QVERIFY(checkedRadios(&s.window).isEmpty());
        // An exclusive group lets one button be marked at a time across the whole window,
        // whichever frame the button is in.
        QVERIFY(oneGroup(&s.window));
    }

    void slotListsFollowTheSlot_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("slot 1") << 1 << EmulatorConfig::AssignChoices;
        QTest::newRow("slot 3: twelve cards") << 3 << EmulatorConfig::TributaryCards;
        QTest::newRow("slot 5") << 5 << EmulatorConfig::Stm1AggCards;
        QTest::newRow("slot 6: three cards")
            << 6
            << QStringList{Unassigned, QStringLiteral("S-4.1 Agg"), QStringLiteral("L-4.1 Agg")};
        QTest::newRow("slot 7") << 7 << EmulatorConfig::AssignChoices;
        QTest::newRow("slot 10") << 10 << EmulatorConfig::Stm4AggCards;
    }

    // Each click refills the list for its slot, none selected; the slot button is marked.
    void slotListsFollowTheSlot() {
        QFETCH(int, slot);
        QFETCH(QStringList, cards);
        Subrack s;
        clickRadio(slotButton(&s.window, 3)); // a longer list first, to see it emptied
        clickRadio(slotButton(&s.window, slot));
        // In the row for slot 3 both clicks hit the same button, so a repeated click on the marked
        // slot must also leave a full list with nothing selected.
        QCOMPARE(s.window.selectedSlot(), slot);
        QCOMPARE(items(s.cards), cards);
        // The list does not point out the slot's present card. A selection here could be mistaken
        // for a pick.
        QVERIFY(s.cards->selectedItems().isEmpty());
        QCOMPARE(checkedRadios(&s.window), QList<QRadioButton*>{slotButton(&s.window, slot)});
    }

    void pickWritesTheSlotsCard() {
        Subrack s;
        QVERIFY(s.choose(3, QStringLiteral("21x2M Trib")));
        QCOMPARE(s.config.slotCard[3], QStringLiteral("21x2M Trib"));
        QCOMPARE(slotButton(&s.window, 3)->text(), QStringLiteral("21x2M Trib"));
        // Picks for a second slot, to show that the write goes to the slot selected now and not to
        // the one before.
        QVERIFY(s.choose(10, QStringLiteral("L-4.1 Agg")));
        // Another slot's pick leaves the first one as it was.
        QCOMPARE(s.config.slotCard[3], QStringLiteral("21x2M Trib"));
        QCOMPARE(s.config.slotCard[10], QStringLiteral("L-4.1 Agg"));
        QCOMPARE(slotButton(&s.window, 10)->text(), QStringLiteral("L-4.1 Agg"));
        // The ten slots that were not picked must still have their start card, in the record too.
        for (int slot : {1, 2, 4, 5, 6, 7, 8, 9, 11, 12})
            QCOMPARE(s.config.slotCard[slot], Unassigned);
        // Keyboard moves in the list pick as clicks do.
        QTest::keyClick(s.cards, Qt::Key_Up);
        QCOMPARE(s.config.slotCard[10], QStringLiteral("S-4.1 Agg"));
    }

    void spareClockCardFollowsTheMainOne() {
        Subrack s;
        QRadioButton* spare = slotButton(&s.window, 8);
        QVERIFY(s.choose(7, Assigned));
        QVERIFY(s.config.cruSpareEnabled);
        QVERIFY(spare->isEnabled());
        // The spare gets a card while it is open, so that the steps below can show that closing it
        // doesn't take the card away.
        QVERIFY(s.choose(8, Assigned));
        QCOMPARE(spare->text(), Assigned);

        // A choice elsewhere keeps it open.
        QVERIFY(s.choose(2, QStringLiteral("S-1.1 Trib")));
        QVERIFY(spare->isEnabled());

        // Taking the main card out disables slot 8 but keeps its card, both in the record and on
        // the button.
        QVERIFY(s.choose(7, Unassigned));
        QVERIFY(!s.config.cruSpareEnabled);
        QVERIFY(!spare->isEnabled());
        QCOMPARE(spare->text(), Assigned);
        QCOMPARE(s.config.slotCard[8], Assigned);

        clickRadio(spare); // disabled: not selected
        // Slot 7 stays selected, so the next pick still goes to slot 7 and not to the disabled
        // spare.
        QCOMPARE(s.window.selectedSlot(), 7);
        QVERIFY(s.choose(7, Assigned));
        QVERIFY(spare->isEnabled());
    }

    void clickInTheListBeforeAnySlot() {
        Subrack s;
        // With no slot selected the click has no card to write and no slot to write it to. It must
        // change nothing and must not raise an error for slot 0.
        clickBelowItems(s.cards);
        QCOMPARE(s.window.selectedSlot(), 0);
        QCOMPARE(s.cards->count(), 0);
        for (int slot = 1; slot <= EmulatorConfig::SlotCount; ++slot)
            QCOMPARE(slotButton(&s.window, slot)->text(), Unassigned);
        QVERIFY(!slotButton(&s.window, 8)->isEnabled());
    }

    // The spare's state is set anew on every click in the list, also one on no item.
    void clickOnNoItemRecomputesTheSpare() {
        Subrack s;
        clickRadio(slotButton(&s.window, 1));
        // Writing past the window leaves button 8 as it was, so the state seen below can come only
        // from the click in the list.
        s.config.slotCard[7] = Assigned; // as if written without the rule
        clickBelowItems(s.cards);
        QVERIFY(s.cards->selectedItems().isEmpty());
        // The click fell below the two items, so slot 1 has been given no card even though the
        // list handled the click.
        QCOMPARE(s.config.slotCard[1], Unassigned);
        QVERIFY(s.config.cruSpareEnabled);
        QVERIFY(slotButton(&s.window, 8)->isEnabled());
    }

    void okTellsTheVerdict_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("correct");
        // An empty card means no further pick after the required ones, and the slot number is then
        // not used.
        QTest::newRow("required subrack") << 0 << QString() << true;
        QTest::newRow("slot 10 S-4.1 Agg") << 10 << QStringLiteral("S-4.1 Agg") << false;
        // Slot 7 is still assigned here, so slot 8 is open and can be set back to Unassigned Card,
        // which makes the subrack wrong.
        QTest::newRow("slot 8 left unassigned") << 8 << Unassigned << false;
        QTest::newRow("slot 11 not tested") << 11 << QString() << true;
    }

    // "Ok" in the modal window shows the verdict modally over it; only a correct subrack
    // closes the window, once the verdict is closed.
    void okTellsTheVerdict() {
        QFETCH(int, slot);
        QFETCH(QString, card);
        QFETCH(bool, correct);
        Subrack s;
        // The helper has already shown the window without modality. It is hidden so that
        // openModal() opens it anew as a modal window.
        s.window.hide();
        // The texts are copied out while the dialog is open and compared at the end, in the test
        // itself, where a failure ends the whole test.
        QString caption, text;
        bool openAfterVerdict = false;
        ModalWatch subrack(QStringLiteral("SubrackWindow"), [&](QWidget* w) {
            QVERIFY(s.chooseRequired());
            if (!card.isEmpty())
                QVERIFY(s.choose(slot, card));
            // The second watch is set up inside the first and before "Ok" is clicked, because that
            // click doesn't return until the verdict has been closed.
            ModalWatch verdict(QStringLiteral("WrongConfigDialog"), [&](QWidget* v) {
                caption = v->windowTitle();
                text = control<QLabel>(v, QStringLiteral("VerdictLabel"))->text();
                clickButton(v, "OkButton");
            });
            clickButton(w, "OkButton");
            QVERIFY2(verdict.ok(), qPrintable(verdict.failure()));
            // By now the verdict is closed, so visibility tells whether the window closed itself.
            // A wrong subrack leaves it open, and "Cancel" is then needed for openModal() to
            // return.
            openAfterVerdict = w->isVisible();
            if (openAfterVerdict)
                clickButton(w, "CancelButton");
        });
        s.window.openModal();
        QVERIFY2(subrack.ok(), qPrintable(subrack.failure()));
        const QString expected = correct ? QStringLiteral("Correct Configuration!")
                                         : QStringLiteral("Wrong Configuration!");
        QCOMPARE(caption, expected);
        QCOMPARE(text, expected);
        QCOMPARE(openAfterVerdict, !correct);
        QCOMPARE(RequiredConfig::subrackHolds(s.config), correct);
    }

    void okAtStartIsWrong() {
        // The window is shown without modality here, so the verdict alone is modal and one watch
        // is enough.
        Subrack s;
        QString text;
        ModalWatch verdict(QStringLiteral("WrongConfigDialog"), [&](QWidget* v) {
            text = control<QLabel>(v, QStringLiteral("VerdictLabel"))->text();
            clickButton(v, "OkButton");
        });
        clickButton(&s.window, "OkButton");
        QVERIFY2(verdict.ok(), qPrintable(verdict.failure()));
        // An untouched subrack has no assigned card at all, so it is wrong from the start.
        QCOMPARE(text, QStringLiteral("Wrong Configuration!"));
        QVERIFY(s.window.isVisible());
        // The verdict keeps its last texts until the next "Ok".
        QCOMPARE(s.verdict.windowTitle(), QStringLiteral("Wrong Configuration!"));
    }

    // Cancel, the close box and a correct "Ok" all keep every card; reopening shows them,
    // with the last slot's list and its button marked.
    void closingKeepsEverything_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << QStringLiteral("cancel");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("correct Ok") << QStringLiteral("ok");
    }

    void closingKeepsEverything() {
        QFETCH(QString, how);
        Subrack s;
        s.window.hide();
        ModalWatch first(QStringLiteral("SubrackWindow"), [&](QWidget* w) {
            QVERIFY(s.chooseRequired());
            // Makes slot 9 the last one selected, whatever order chooseRequired() uses. The
            // reopened window is expected to come back with this slot and its list.
            QVERIFY(s.choose(9, QStringLiteral("S-1.1 Agg")));
            if (how == QLatin1String("cancel")) {
                clickButton(w, "CancelButton");
            } else if (how == QLatin1String("close")) {
                // Closes the window as its close box would, without passing through either button.
                w->close();
            } else {
                // A correct "Ok" shows the verdict first, so it needs its own watch. The window
                // closes by itself after that, and no further click is needed.
                ModalWatch verdict(QStringLiteral("WrongConfigDialog"),
                                   [](QWidget* v) { clickButton(v, "OkButton"); });
                clickButton(w, "OkButton");
                QVERIFY2(verdict.ok(), qPrintable(verdict.failure()));
            }
        });
        s.window.openModal();
        QVERIFY2(first.ok(), qPrintable(first.failure()));

        // The captions stand in slot order from slot 1, so slot n is at index n - 1. Slots not
        // picked show Unassigned Card.
        const QStringList captions{Assigned,
                                   Unassigned,
                                   QStringLiteral("21x2M Trib"),
                                   Unassigned,
                                   QStringLiteral("S-1.1 Agg"),
                                   Unassigned,
                                   Assigned,
                                   Assigned,
                                   QStringLiteral("S-1.1 Agg"),
                                   Unassigned,
                                   Unassigned,
                                   Unassigned};
        ModalWatch again(QStringLiteral("SubrackWindow"), [&](QWidget* w) {
            for (int slot = 1; slot <= EmulatorConfig::SlotCount; ++slot)
                QCOMPARE(slotButton(w, slot)->text(), captions[slot - 1]);
            // The spare must come back enabled, as slot 7 has kept its card.
            QVERIFY(slotButton(w, 8)->isEnabled());
            // The selection, the list and the mark must agree. If only the mark came back, a pick
            // would go to another slot than the one the student sees.
            QCOMPARE(s.window.selectedSlot(), 9);
            QCOMPARE(items(s.cards), EmulatorConfig::Stm1AggCards);
            QCOMPARE(checkedRadios(w), QList<QRadioButton*>{slotButton(w, 9)});
            clickButton(w, "CancelButton");
        });
        s.window.openModal();
        QVERIFY2(again.ok(), qPrintable(again.failure()));
        QVERIFY(RequiredConfig::subrackHolds(s.config));
    }

    // "View" shows the photograph over the modal subrack window, usable while it is up, and
    // leaves the subrack window open.
    void viewShowsTheAppearanceOverTheModalWindow() {
        // Made before the lab, so that messages sent while the lab is being built are recorded
        // too. The empty check at the end covers the whole test.
        platform::MessageRecorder messages;
        Lab lab;
        AppearanceWindow& appearance = lab.appearance();
        // Notes whether the modal subrack window blocks the appearance window. It is set up before
        // any modal window opens, so that the change can be seen.
        const BlockWatch block(&appearance);
        // The start values are the failing ones for shown, blocked and subrackOpen. If the
        // function below is not run, the checks at the end fail instead of passing by accident.
        bool shown = false, blocked = true, subrackOpen = false;
        ModalWatch watch(QStringLiteral("SubrackWindow"), [&](QWidget* w) {
            clickButton(w, "ViewButton");
            // Gives the event loop time to handle what opening the window sets off, before its
            // state is read.
            QTest::qWait(20);
            shown = appearance.isVisible();
            blocked = block.blocked();
            subrackOpen = w->isVisible();
            clickButton(w, "CancelButton");
        });
        lab.subrack().openModal();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
        QVERIFY(shown);
        QVERIFY(!blocked);
        QVERIFY(subrackOpen);
        // Closing the subrack window must leave the photograph open; it does not belong to the
        // modal window's lifetime.
        QVERIFY(appearance.isVisible());
        QVERIFY(messages.messages().isEmpty());
    }

    void labSharesOneConfiguration() {
        platform::MessageRecorder messages;
        Lab lab;
        ModalWatch watch(QStringLiteral("SubrackWindow"), [&](QWidget* w) {
            clickRadio(slotButton(w, 3));
            QVERIFY(clickItem(control<QListWidget>(w, QStringLiteral("CardList")),
                              QStringLiteral("21x2M Trib")));
            clickButton(w, "CancelButton");
        });
        lab.subrack().openModal();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
        // Read from the lab's own record and not from the window, to show that the window writes
        // to that one and not to a copy.
        QCOMPARE(lab.config().slotCard[3], QStringLiteral("21x2M Trib"));

        // The verdict dialog the lab made is the one "Ok" shows.
        ModalWatch verdict(QStringLiteral("WrongConfigDialog"), [&](QWidget* v) {
            // The same object, not just a dialog with the same name: a second dialog made by the
            // window would pass the name check of the watch but fail here.
            QCOMPARE(v, static_cast<QWidget*>(&lab.wrongConfig()));
            clickButton(v, "OkButton");
        });
        // Shown without modality this time, so that the click on "Ok" can be made straight from
        // the test.
        lab.subrack().show();
        clickButton(&lab.subrack(), "OkButton");
        QVERIFY2(verdict.ok(), qPrintable(verdict.failure()));
        QVERIFY(messages.messages().isEmpty());
    }

    void okWithoutVerdictDialogIsReported() {
        platform::MessageRecorder messages;
        EmulatorConfig config;
        // No setVerdictDialog() here, unlike in the Subrack helper.
        SubrackWindow window(config);
        window.show();
        clickButton(&window, "OkButton");
        // The count comes first, because first() may not be called on an empty list. Exactly one
        // message also means that the error is not reported twice.
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().first().kind, platform::MessageRecorder::Kind::Error);
        QVERIFY(window.isVisible());
    }

    // ---- the lists of every window

    void everyListShowsItsFocusedRow_data() {
        // Each row names a window, a list in it and the button that fills the list. An empty third
        // text leaves the list as the window opens it, and for the cards and the labels that means
        // empty.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("fill"); // the button that fills the list first, if any
        QTest::newRow("station") << "StationsWindow"
                                 << "StationList"
                                 << "";
        QTest::newRow("applications") << "AppChoiceDialog"
                                      << "ApplicationList"
                                      << "";
        QTest::newRow("tables") << "TableChoiceDialog"
                                << "TableList"
                                << "";
        QTest::newRow("cards") << "SubrackWindow"
                               << "CardList"
                               << "SlotButton3";
        QTest::newRow("cards, empty") << "SubrackWindow"
                                      << "CardList"
                                      << "";
        QTest::newRow("structures") << "PayloadWindow"
                                    << "StructureList"
                                    << "ElementButton1";
        QTest::newRow("labels") << "PayloadWindow"
                                << "LabelList"
                                << "ElementButton25";
        QTest::newRow("labels, empty") << "PayloadWindow"
                                       << "LabelList"
                                       << "";
        // NextButton is an ordinary push button, while the subrack and payload rows use radio
        // buttons; the test tells them apart by type.
        QTest::newRow("TU-12 numbers") << "AllocationWindow"
                                       << "Tu12List"
                                       << "NextButton";
        QTest::newRow("modes") << "AllocationWindow"
                               << "ModeList"
                               << "NextButton";
    }

    // A list that takes the keyboard shows where it is: a row framed (the first, made current
    // without being chosen, when none was current), or the empty list framed itself. Nothing
    // is chosen by taking the keyboard.
    void everyListShowsItsFocusedRow() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, fill);
        platform::MessageRecorder messages;
        Lab lab;
        QWidget* top = nullptr;
        // The lab builds its windows itself, so they are looked up by object name among the
        // top-level widgets, which include the hidden ones. The lab has to exist before this loop
        // runs.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == window)
                top = w;
        QVERIFY(top);
        top->show();
        // A widget gets the keyboard focus only in an active window, so without this the
        // hasFocus() check below could fail for a reason that has nothing to do with the list.
        platform::testing::activateAndSettle(*top);
        if (!fill.isEmpty()) {
            auto* button = control<QAbstractButton>(top, fill);
            // A radio button is clicked on its indicator, since the middle of a wide button may
            // lie outside the area that takes clicks.
            if (auto* radio = qobject_cast<QRadioButton*>(button))
                clickRadio(radio);
            else
                QTest::mouseClick(button, Qt::LeftButton);
        }
        auto* view = control<QListWidget>(top, list);
        QVERIFY(view->isEnabled());
        // The first picture must show the list without the keyboard. Filling it may have moved the
        // focus, so it is taken away for certain.
        view->clearFocus();
        // The selection is kept to show that taking the focus doesn't choose anything. Choosing
        // would write a value that the student has not asked for.
        const QList<QListWidgetItem*> chosen = view->selectedItems();
        const QImage before = view->viewport()->grab().toImage();

        // The reason given is the Tab key, as for a user who moves through the window with the
        // keyboard.
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        QCOMPARE(view->selectedItems(), chosen);
        const QImage after = view->viewport()->grab().toImage();
        // For an empty list the whole viewport is searched for a frame; for a filled one just the
        // current row, so that a change elsewhere doesn't count.
        QRect framed = view->viewport()->rect();
        if (view->count() > 0) {
            QVERIFY(view->currentItem());
            framed = view->visualItemRect(view->currentItem());
        }
        bool shown = false;
        // One different pixel is enough and ends both loops. The limits are inclusive because
        // QRect::bottom() and right() name the last row and column inside the rectangle.
        for (int y = framed.top(); y <= framed.bottom() && !shown; ++y)
            for (int x = framed.left(); x <= framed.right() && !shown; ++x)
                shown = before.pixel(x, y) != after.pixel(x, y);
        QVERIFY2(shown, "the focused row looks as it did without the keyboard");
        QVERIFY(messages.messages().isEmpty());
    }

    // Space on the row made current chooses it, as a click does.
    void spaceChoosesTheFocusedCard() {
        Subrack s;
        platform::testing::activateAndSettle(s.window);
        clickRadio(slotButton(&s.window, 5));
        s.cards->setFocus(Qt::TabFocusReason);
        // Taking the focus makes the first row current, although nothing has been chosen yet.
        QCOMPARE(s.cards->currentRow(), 0);
        // One step down from row 0 reaches row 1, S-1.1 Agg, and slot 5 takes it at once. The step
        // up goes back to row 0, Unassigned Card.
        QTest::keyClick(s.cards, Qt::Key_Down);
        QCOMPARE(s.config.slotCard[5], QStringLiteral("S-1.1 Agg"));
        QTest::keyClick(s.cards, Qt::Key_Up);
        QCOMPARE(s.config.slotCard[5], Unassigned);
        // Slot 1 is given the second card first. Space then picks the first one, Unassigned Card,
        // and the change in the record proves that the key did choose.
        QVERIFY(s.choose(1, Assigned));
        clickRadio(slotButton(&s.window, 1)); // the list filled anew, nothing current
        // The focus is given up and taken again, so that the refilled list goes through a new
        // focus change, which is what makes its first row current.
        s.cards->clearFocus();
        s.cards->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.cards, Qt::Key_Space);
        QCOMPARE(s.config.slotCard[1], Unassigned);
        QCOMPARE(slotButton(&s.window, 1)->text(), Unassigned);
        QCOMPARE(s.cards->selectedItems().size(), 1);
    }

    // ---- the payload

    void payloadAtStart() {
        Payload p;
        QCOMPARE(p.window.windowTitle(), QStringLiteral("PAYLOAD STRUCTURE AND SIGNAL LABEL"));
        QCOMPARE(p.window.size(), QSize(660, 441));
        // Element 0 stands for none selected; the codes start at 1.
        QCOMPARE(p.window.selectedElement(), 0);
        QCOMPARE(p.structure->count(), 0);
        QCOMPARE(p.label->count(), 0);
        QVERIFY(checkedRadios(&p.window).isEmpty());
        QVERIFY(oneGroup(&p.window));

        int enabled = 0;
        // A bool adds 0 or 1, so this counts the enabled buttons. Together with the loop below, it
        // shows that the table's elements are enabled and no other button is.
        for (QRadioButton* button : radios(&p.window))
            enabled += button->isEnabled();
        QCOMPARE(enabled, EmulatorConfig::PayloadCount);
        for (const EmulatorConfig::PayloadSpec& row : EmulatorConfig::PayloadTable) {
            QRadioButton* button = element(&p.window, row.code);
            QVERIFY(button->isEnabled());
            QCOMPARE(button->text(), QString(row.initial));
        }
        // Each element's button sits in its port's row and its own column.
        QCOMPARE(element(&p.window, 1)->x(), 128);
        QCOMPARE(element(&p.window, 14)->x(), 346);
        QCOMPARE(element(&p.window, 25)->x(), 402);
        QCOMPARE(element(&p.window, 42)->x(), 370);
        QCOMPARE(element(&p.window, 41)->x(), 234);
        // Rows are 16 pixels apart, and a button sits 2 pixels above its row's base. Element 2 is
        // in the fifth row, so its y is 36 + 64 - 2 = 98. Element 13, one row lower, is at 114.
        // The lower half starts from 211 in place of 36.
        QCOMPARE(element(&p.window, 2)->y() + 2, 36 + 16 * 4);
        QCOMPARE(element(&p.window, 13)->y() + 2, 36 + 16 * 5);
        QCOMPARE(element(&p.window, 22)->y() + 2, 211 + 16 * 4);
        QCOMPARE(element(&p.window, 35)->y() + 2, 211 + 16 * 5);
    }

    void fixedRowsAsDesigned() {
        Payload p;
        const QStringList labels{
            QStringLiteral("STM4 AGG W VC4 A"), QStringLiteral("STM4 AGG W VC4 B"),
            QStringLiteral("STM4 AGG W VC4 A"), QStringLiteral("STM4 AGG W VC4 B"),
            QStringLiteral("STM1 AGG W"),       QStringLiteral("STM1 AGG E"),
            QStringLiteral("STM1 TRIB. #1"),    QStringLiteral("STM1 TRIB. #2"),
            QStringLiteral("STM1 TRIB. #3")};
        // One text per column, from the first to the fifth; every fixed row shows the same five.
        const QStringList fixed{QStringLiteral("TUG3 Structure"), QStringLiteral("TUG2"),
                                QStringLiteral("TUG2"), QStringLiteral("TUG2"),
                                QStringLiteral("Equipped not specific")};
        for (const QString& side : {QStringLiteral("RX"), QStringLiteral("TX")}) {
            for (int row = 1; row <= 9; ++row) {
                QCOMPARE(control<QLabel>(&p.window, QStringLiteral("%1Row%2").arg(side).arg(row))
                             ->text(),
                         labels[row - 1]);
                // Rows 5 and 6 hold the elements that can be chosen. Their buttons go by the name
                // ElementButton and a code, so the names asked for below don't exist there;
                // payloadAtStart() checks their texts.
                if (row == 5 || row == 6)
                    continue;
                for (int column = 1; column <= 5; ++column) {
                    auto* button = control<QRadioButton>(
                        &p.window,
                        QStringLiteral("%1Row%2Button%3").arg(side).arg(row).arg(column));
                    QCOMPARE(button->text(), fixed[column - 1]);
                    QVERIFY(!button->isEnabled());
                }
            }
        }
        QCOMPARE(control<QLabel>(&p.window, QStringLiteral("PdhRow1"))->text(),
                 QStringLiteral("21x2 Mb/SCADM/34/2_5x2MB/FOX TRIB"));
        QCOMPARE(control<QLabel>(&p.window, QStringLiteral("PdhRow2"))->text(),
                 QStringLiteral("3x34 Mb/3x45 Mb TRIB"));
        QCOMPARE(control<QLabel>(&p.window, QStringLiteral("PdhRow3"))->text(),
                 QStringLiteral("140 Mb TRIB"));
        // The first of these rows is left out, because its two buttons are the elements 41 and 42.
        // The other two rows have one fixed button per direction.
        for (int row : {2, 3})
            for (const char* side : {"RX", "TX"}) {
                auto* button = control<QRadioButton>(
                    &p.window,
                    QStringLiteral("PdhRow%1Button%2").arg(row).arg(QLatin1String(side)));
                QCOMPARE(button->text(), QStringLiteral("Equipped not specified"));
                QVERIFY(!button->isEnabled());
            }
    }

    // No caption a button of the payload can show is cut: each text fits beside the indicator,
    // and the button stays inside its bevel, clear of the next column.
    void everyCaptionFitsItsButton() {
        Payload p;
        // The frames as drawn, in window coordinates. They are written out here so that a button
        // moved or widened by mistake is noticed.
        const QRect rxBevel(224, 16, 305, 169), txBevel(224, 202, 305, 159);
        const QRect pdhBevel(3, 384, 526, 52);
        for (QRadioButton* button : radios(&p.window)) {
            // A fixed button can show its present caption alone, but an element can show any text
            // of its list, so all of those have to fit and not just the start text.
            QStringList texts{button->text()};
            const QString name = button->objectName();
            if (name.startsWith(QLatin1String("ElementButton"))) {
                // The prefix ElementButton has 13 letters, and the rest is the code:
                // ElementButton25 gives 25.
                const int code = name.mid(13).toInt();
                texts = *EmulatorConfig::payloadSpec(code)->choices;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            // The style is asked for the space left beside the indicator, since its size differs
            // between styles. Measuring against the full button width would let a long text pass.
            const QRect room =
                button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            for (const QString& text : texts)
                QVERIFY2(button->fontMetrics().horizontalAdvance(text) <= room.width(),
                         qPrintable(QStringLiteral("%1: \"%2\" in %3 pixels")
                                        .arg(name, text)
                                        .arg(room.width())));
            const QRect place = button->geometry();
            // From x 224 on, a button lies inside one of the two TUG-3 bevels, and y 202 divides
            // the upper from the lower. A button of the bottom rows falls under the lower one
            // here, which does no harm: both end at the same x, 224 + 305 - 1 = 3 + 526 - 1 = 528.
            if (place.x() >= 224) {
                const QRect bevel = place.y() < 202 ? rxBevel : txBevel;
                QVERIFY2(place.right() < bevel.right(), qPrintable(name));
            }
            if (place.y() > pdhBevel.y())
                QVERIFY2(place.right() < pdhBevel.right(), qPrintable(name));
            if (place.x() == 128)
                QVERIFY2(place.right() < 224, qPrintable(name)); // the TUG-3 bevel
        }
    }

    void disabledButtonsCannotBeMarked() {
        Payload p;
        // An element is marked first, so that a disabled button taking the mark, the list or the
        // selection away would show.
        clickRadio(element(&p.window, 3));
        for (QRadioButton* button : radios(&p.window)) {
            if (button->isEnabled())
                continue;
            const QString caption = button->text();
            // The clicks fall on the indicator, where an enabled button would certainly react.
            clickRadio(button);
            QVERIFY(!button->isChecked());
            QCOMPARE(button->text(), caption);
        }
        // After all those clicks element 3 must still be selected, with its list filled and its
        // button the one marked.
        QCOMPARE(p.window.selectedElement(), 3);
        QCOMPARE(items(p.structure), EmulatorConfig::Tug3Choices);
        QCOMPARE(checkedRadios(&p.window), QList<QRadioButton*>{element(&p.window, 3)});
    }

    void elementListsFollowTheElement_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("RX W structure") << 1 << EmulatorConfig::StructureChoices;
        QTest::newRow("TX E structure") << 31 << EmulatorConfig::StructureChoices;
        QTest::newRow("RX E TUG-3 #3") << 14 << EmulatorConfig::Tug3Choices;
        QTest::newRow("TX W TUG-3 #1") << 22 << EmulatorConfig::Tug3Choices;
        QTest::newRow("TX E signal label") << 35 << EmulatorConfig::VcLabelChoices;
        QTest::newRow("RX W signal label") << 5 << EmulatorConfig::VcLabelChoices;
        QTest::newRow("21x2M RX") << 41 << EmulatorConfig::PdhLabelChoices;
        QTest::newRow("21x2M TX") << 42 << EmulatorConfig::PdhLabelChoices;
    }

    // One list takes the element's choices, none selected; the other is emptied.
    void elementListsFollowTheElement() {
        QFETCH(int, code);
        QFETCH(QStringList, choices);
        Payload p;
        // Fill both lists once first, so that emptying shows.
        clickRadio(element(&p.window, 15));
        clickRadio(element(&p.window, 12));
        // The element under test comes last, so its click has to replace whatever the two before
        // have left in the lists.
        clickRadio(element(&p.window, code));
        QCOMPARE(p.window.selectedElement(), code);
        // The filled list is the one the table names for the code, and the other is whichever of
        // the two remains.
        QListWidget* filled = p.listOf(code);
        QListWidget* other = filled == p.structure ? p.label : p.structure;
        QCOMPARE(items(filled), choices);
        QVERIFY(filled->selectedItems().isEmpty());
        QCOMPARE(other->count(), 0);
        // Exactly one button marked across both halves and the bottom rows, which the shared group
        // ensures.
        QCOMPARE(checkedRadios(&p.window), QList<QRadioButton*>{element(&p.window, code)});
    }

    void pickWritesTheElement_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("RX W structure") << 1 << QStringLiteral("VC-4 Bulk");
        QTest::newRow("TX E TUG-3 #2") << 33 << QStringLiteral("TU 3");
        QTest::newRow("RX E signal label") << 15 << QStringLiteral("Equipment not specified");
        QTest::newRow("21x2M RX") << 41 << QStringLiteral("Unequipment");
        QTest::newRow("21x2M TX") << 42 << QStringLiteral("Equipment not specified");
    }

    // A pick writes the element and its caption only; picking the required text again
    // makes the payload right again.
    void pickWritesTheElement() {
        QFETCH(int, code);
        QFETCH(QString, text);
        Payload p;
        QRadioButton* button = element(&p.window, code);
        // Taken from the button before any pick. A fresh payload is right, so the start caption is
        // also the required text.
        const QString required = button->text();
        clickRadio(button);
        QVERIFY(clickItem(p.listOf(code), text));
        QCOMPARE(p.config.payload[code], text);
        QCOMPARE(button->text(), text);
        // The other 21 elements must keep their start texts. A pick written under a wrong code
        // would show here.
        for (const EmulatorConfig::PayloadSpec& row : EmulatorConfig::PayloadTable)
            if (row.code != code)
                QCOMPARE(p.config.payload[row.code], QString(row.initial));
        // Each text in the table is a valid choice but not the required one, so a single pick is
        // enough to fail the payload test.
        QVERIFY(!RequiredConfig::payloadHolds(p.config));

        // No second click on the element is needed: after a pick its list stays filled and the
        // element stays selected.
        QVERIFY(clickItem(p.listOf(code), required));
        QCOMPARE(button->text(), required);
        QVERIFY(RequiredConfig::payloadHolds(p.config));
    }

    // The heading over the TUG-3 columns is only a heading: a VC-4 in bulk leaves them open.
    void tug3ElementsStayEditable() {
        Payload p;
        clickRadio(element(&p.window, 21));
        QVERIFY(clickItem(p.structure, QStringLiteral("VC-4 Bulk")));
        // Element 23 belongs to the same half and direction as 21, where VC-4 Bulk has just been
        // chosen. It must still accept a pick, and 21 must keep its own.
        clickRadio(element(&p.window, 23));
        QVERIFY(clickItem(p.structure, QStringLiteral("TU 3")));
        QCOMPARE(p.config.payload[21], QStringLiteral("VC-4 Bulk"));
        QCOMPARE(p.config.payload[23], QStringLiteral("TU 3"));
    }

    void clicksThatPickNothing() {
        Payload p;
        // Both lists are still empty and no element is selected, so neither click may write
        // anything.
        clickBelowItems(p.structure);
        clickBelowItems(p.label);
        QCOMPARE(p.window.selectedElement(), 0);
        clickRadio(element(&p.window, 5));
        // Now the label list holds the three choices of element 5 and the structure list is empty.
        // A click below the items of one, or anywhere in the other, must leave the element alone.
        clickBelowItems(p.label);
        clickBelowItems(p.structure);
        QCOMPARE(p.config.payload[5], QStringLiteral("TUG Structure"));
        QCOMPARE(element(&p.window, 5)->text(), QStringLiteral("TUG Structure"));
        QVERIFY(RequiredConfig::payloadHolds(p.config));
    }

    // Neither button checks or undoes anything; reopening shows the last list and the last
    // marked button.
    void closingKeepsThePayload_data() {
        // Held as bytes because clickButton() takes the name as a plain character pointer.
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("OK") << QByteArray("OkButton");
        QTest::newRow("Cancel") << QByteArray("CancelButton");
    }

    void closingKeepsThePayload() {
        QFETCH(QByteArray, button);
        Payload p;
        p.window.hide();
        ModalWatch first(QStringLiteral("PayloadWindow"), [&](QWidget* w) {
            // The two picks use different lists: element 11 the structures and element 42 the
            // labels. The second click empties the structure list, so the reopened window can show
            // which element was last.
            clickRadio(element(w, 11));
            QVERIFY(clickItem(p.structure, QStringLiteral("VC-4 Bulk")));
            clickRadio(element(w, 42));
            QVERIFY(clickItem(p.label, QStringLiteral("Unequipment")));
            clickButton(w, button.constData());
        });
        p.window.openModal();
        QVERIFY2(first.ok(), qPrintable(first.failure()));
        // Read after closing, for both buttons: "Cancel" must leave the picks in the record just
        // as "OK" does.
        QCOMPARE(p.config.payload[11], QStringLiteral("VC-4 Bulk"));
        QCOMPARE(p.config.payload[42], QStringLiteral("Unequipment"));

        ModalWatch again(QStringLiteral("PayloadWindow"), [&](QWidget* w) {
            QCOMPARE(element(w, 11)->text(), QStringLiteral("VC-4 Bulk"));
            QCOMPARE(element(w, 42)->text(), QStringLiteral("Unequipment"));
            QCOMPARE(p.window.selectedElement(), 42);
            QCOMPARE(items(p.label), EmulatorConfig::PdhLabelChoices);
            // The other list must come back empty too. Items left there would belong to element 11
            // while a pick would go to 42.
            QCOMPARE(p.structure->count(), 0);
            QCOMPARE(checkedRadios(w), QList<QRadioButton*>{element(w, 42)});
            // Closed as by the close box this time, so that openModal() returns.
            w->close();
        });
        p.window.openModal();
        QVERIFY2(again.ok(), qPrintable(again.failure()));
    }
};

// Needs a full widget application, because the tests show real windows and send them mouse and key
// events.
QTEST_MAIN(TestEmulatorTables)
#include "tst_emulatortables.moc"
