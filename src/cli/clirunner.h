#pragma once

// Carries out a tallymoor-cli command line with the program's settings, as
// the window would: the look a type remembers, the preferences, the paper
// and the Print window's copy counts come from the settings store.

#include "diagnostics/dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct CliConsole {
    std::function<void(const QString&)> out;  // results, a line at a time
    std::function<void(const QByteArray&)> data;  // a file's bytes, as they are
    std::function<void(const QString&)> err;  // errors, warnings and progress
    std::function<bool()> interrupted;        // true once the user asked to stop
    // Set while the work asks interrupted() between its steps, so that a
    // stop can end it there; at any other time a stop ends the program at
    // once, its unfinished files removed.
    std::function<void(bool)> stopsBetweenSteps;
};

// The arguments after the program's name; returns the exit status.
int RunCommandLine(const QStringList& arguments, const CliConsole& console);

// What the main window reads at its load: the application settings from
// the store, the fonts, the custom quotations and the operation signs.
void LoadProgramSettings();

// A message the core would show in a box becomes a line on the console:
// nobody is there to answer, so every question takes its first answer.
class ConsoleDialogs final : public DialogProvider {
public:
    explicit ConsoleDialogs(std::function<void(const QString&)> err) : mErr(std::move(err)) {}
    MsgResult message(const MessageRequest& request) override;
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<QColor> color(const QColor&, const QString&) override { return std::nullopt; }

private:
    std::function<void(const QString&)> mErr;
};
