/*
 * Decides a pane's menu from the values in Input: the pane picks the case, and the counts then
 * decide between no menu, the single-file items and the items for several selected files. Text
 * taken from Input passes through literal on its way into a caption.
 */
#include "PopupChoice.h"

#include "NameChoice.h"
#include "modGeneral.h"

namespace PopupChoice {

QString literal(const QString& text)
{
    QString shown = text;
    // R&D.TXT becomes R&&D.TXT; a lone "&" would mark the D as the menu shortcut instead.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return shown;
}

QList<Item> choose(const Input& in)
{
    const auto upper = [](const QString& text) { return literal(text.toUpper()); };
    const auto extension = [](const QString& path) { return literal(NameChoice::extensionOf(path)); };
    switch (in.pane) {
    case Pane::dirCreate:
    case Pane::dirExtract:
        return {{"mnuPopupExplore", "&Explore " + literal(in.folder)}};
    case Pane::lvwGroup:
        // The captions need a row to name, so a list without a selected row gives no menu.
        if (in.entries < 1 || !in.hasSelectedItem) return {};
        return {{"mnuPopupRemoveFile", "Remove " + upper(in.name)},
                {"mnuPopupRemoveExt", "Remove files like *." + extension(in.directory + in.name)},
                {"mnuPopupRemoveDir", "Remove files from " + upper(in.directory)}};
    case Pane::flbFiles: {
        if (in.entries < 1) return {};
        const Item addDir{"mnuPopupAddDir", "Add all files from " + upper(in.folder)};
        // From two selected files on, the items name no single file; with 0 or 1 selected, in.name
        // is used.
        if (in.selected >= 2)
            return {addDir,
                    {"mnuPopupAddMultipleFiles", "Add all &Selected files"},
                    {"mnuPopupAddMultipleExt", "Add all files with selected &Extensions"}};
        const QString path = in.folder + modGeneral::PathSeparator(in.folder) + in.name;
        return {{"mnuPopupAddFile", "Add " + upper(in.name)},
                {"mnuPopupAddExt", "Add all files like *." + extension(path)},
                addDir};
    }
    case Pane::lvwExtract: {
        if (in.entries < 1) return {};
        const QList<Item> options = {{"mnuSep", QString()},
                                     {"mnuPopupSetOptions", "Set extract directory &options"}};
        const Item all{"mnuPopupExtractAll", "Extract &All files from group"};
        if (in.selected >= 2)
            return QList<Item>{
                       all,
                       {"mnuPopupExtractMultipleFiles", "Extract all &Selected files"},
                       {"mnuPopupExtractMultipleExt", "Extract all files with selected &Extensions"}} +
                   options;
        // This test comes after the branch for several files because only the items below put
        // in.name in a caption.
        if (!in.hasSelectedItem) return {};
        return QList<Item>{{"mnuPopupExtractFile", "Extract " + upper(in.name)},
                           {"mnuPopupExtractExt", "Extract all files like *." + extension(in.name)},
                           all} +
               options;
    }
    }
    // Each pane's case returns, so only a value outside the enum gets here.
    return {};
}

} // namespace PopupChoice
