#pragma once

#include "CurrentEditor.h"
#include "DefineValue.h"
#include "ItemLists.h"

#include <QObject>
#include <QPointer>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;

// The four property panes ("Player Items" to "Misc Items") in their frames:
// a row's lookup selects its define's value in the current editor and shows
// it in the pane's value combo; typing into the combo or picking from its
// list writes over that value, one undo step each.
class PropertyPanes : public QObject
{
    Q_OBJECT
public:
    PropertyPanes(const std::array<QFrame*, 4>& frames, CurrentEditor current, QObject* parent);

    // Fills the lists for a game version; the value combos only once.
    void LoadItemLists(const QString& version);

    QListWidget* lstPlayers = nullptr;
    QListWidget* lstWeapInfo = nullptr; // the weapon categories
    QListWidget* lstWeapon = nullptr;   // the selected category's weapons
    QListWidget* lstEnemy = nullptr;
    QListWidget* lstConMisc = nullptr;
    std::array<QComboBox*, 4> cmbweap{};
    std::array<QLabel*, 4> lblValue{};
    QRadioButton* optCamYes = nullptr;
    QRadioButton* optCamNo = nullptr;
    QRadioButton* optFreezYes = nullptr;
    QRadioButton* optFreezNo = nullptr;

    // True only while a lookup puts a found value into a combo.
    bool mbSettingValue = false;

    // ---- Direct members, for the randomizer as for the user's clicks.
    // The list a pane's rows are in (the weapon list for the Weapon pane).
    QListWidget* itemList(itemlists::Pane pane) const;
    // Selects a row and runs its lookup, also when the row is current already.
    void selectRow(itemlists::Pane pane, int row);
    // Selects a weapon category: refills the weapon list, selects the heading.
    void selectCategory(int row);
    // The combo's text set by code and written as if typed.
    void setValueText(itemlists::Pane pane, const QString& text);

    // The current editor's text, positions as the document's.
    QString text() const;

    // Between these, the writes join one undo step (a randomizer run).
    void beginRun();
    void endRun();

    // An editor click: the four combos and their labels are disabled.
    void rtbCon_Click();

private:
    void buildPlayer();
    void buildWeapon();
    void buildEnemy();
    void buildMisc();
    void addValueCombo(int k, int leftTwips);

    void lookup(itemlists::Pane pane, int row);
    void lstWeapInfo_Click(int row);
    void ShowDefineValue(const definevalue::Span& value, int k);
    void cmbweap_Change(int k, const QString& text);
    void cmbweap_Click(int k, int index);
    void SetYesNoValue(const QString& defineName, bool yes);
    void enablePair(int k, bool on);

    ConEditor* editor() const;
    definevalue::Span selection() const;
    void select(const definevalue::Span& span);
    // The write goes only to the editor of the last lookup.
    bool writable() const;
    void apply(const definevalue::Edit& edit);

    std::array<QFrame*, 4> m_frames;
    CurrentEditor m_current;
    itemlists::ItemLists m_lists;
    definevalue::ValueWriter m_writer;
    QPointer<ConEditor> m_lookedUp;
    enum class Run { Off, NoEditYet, Joining };
    Run m_run = Run::Off;
};
