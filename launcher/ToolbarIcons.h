#pragma once

#include <QIcon>

// Small drawn pictures for toolbar commands that have no fitting standard icon.
namespace toolbaricons {

// A clock face: the game timer.
QIcon clock();
// A closed book with a person on its cover: the contact book.
QIcon contactBook();
// A modem with its lights and line: the modem and port settings.
QIcon modem();

} // namespace toolbaricons
