/*
 * Checks that a ListCombo finds items by their whole text, with or without regard to letter case,
 * and that selecting by text raises Click just when the index changes.
 */
#include "ListCombo.h"

#include <gtest/gtest.h>

TEST(ListCombo, FindsAndSelectsItemsByText)
{
    ListCombo list;
    list.AddItems({"1.3D", "1.4/1.5 Atomic", "1.3D and 1.4/1.5"});
    int clicks = 0;
    QObject::connect(&list, &ListCombo::Click, [&clicks] { ++clicks; });
    EXPECT_EQ(list.Items(), (QStringList{"1.3D", "1.4/1.5 Atomic", "1.3D and 1.4/1.5"}));

    // A beginning is not a match: 1.3 finds nothing although two items start with it.
    const struct {
        QString text;
        Qt::CaseSensitivity cs;
        int index;
    } cases[] = {
        {"1.4/1.5 Atomic", Qt::CaseSensitive, 1},   {"1.4/1.5 ATOMIC", Qt::CaseSensitive, -1},
        {"1.4/1.5 ATOMIC", Qt::CaseInsensitive, 1}, {"1.3d and 1.4/1.5", Qt::CaseInsensitive, 2},
        {"1.3", Qt::CaseInsensitive, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.IndexOf(c.text, c.cs), c.index) << c.text.toStdString();

    // A choice by text runs Click as a changed index does; no match leaves
    // the selection and runs nothing.
    EXPECT_TRUE(list.SelectText("1.3d", Qt::CaseInsensitive));
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list.SelectText("2.0"));
    EXPECT_EQ(list.ListIndex(), 0);
    // The item is found, so the call succeeds, but row 0 is already selected and the count of
    // clicks stays at 1.
    EXPECT_TRUE(list.SelectText("1.3D"));
    EXPECT_EQ(clicks, 1);
}
