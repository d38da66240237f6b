// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "qt_dialogs.h"

#include "entry/num_filter.h"
#include "widgets.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

void QtDialogs::message(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    // Stop maps to Critical, Exclamation to Warning, and any other icon to Information.
    const QMessageBox::Icon shown = icon == Icon::Stop ? QMessageBox::Critical
            : icon == Icon::Exclamation                ? QMessageBox::Warning
                                                       : QMessageBox::Information;
    QMessageBox box(shown, title, text, QMessageBox::Ok, parent);
    // A message may quote a file name or a field: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<int> QtDialogs::choose(QWidget *parent, const QString &text, const QString &title,
                                     const QStringList &buttons)
{
    // No standard buttons at first, so only the given captions appear.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> added;
    // Every button but the last accepts and the last rejects, so with captions "是", "否", "取消" the
    // Escape key presses "取消" and the result is 2.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        added << box.addButton(buttons.at(i),
                               i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                       : QMessageBox::AcceptRole);
    // The first caption is the default that Enter presses; with no captions neither default nor
    // escape button is set.
    if (!added.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton *>(added.first()));
        box.setEscapeButton(added.last());
    }
    box.exec();
    // The index is into the caption list, not Qt's layout order; a box closed by no listed button
    // gives -1 and so an empty result.
    const qsizetype chosen = added.indexOf(box.clickedButton());
    return chosen >= 0 ? std::optional<int>(int(chosen)) : std::nullopt;
}

std::optional<QString> QtDialogs::input(QWidget *parent, const QString &prompt,
                                        const QString &title, QPoint screenPosTwips)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // The answer is a number: its line takes keys as every numeric field does.
    if (auto *line = dialog.findChild<QLineEdit *>())
        filterNumericKeys({line});
    // kit::twips converts the caller's twip coordinates into the units move expects.
    dialog.move(kit::twips(screenPosTwips.x()), kit::twips(screenPosTwips.y()));
    // Any close other than OK gives an empty result; OK on an empty line gives an empty string,
    // not nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QStringList> QtDialogs::form(QWidget *parent, const QString &title,
                                           const QStringList &labels, const QStringList &values)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QFormLayout(&dialog);
    QList<QLineEdit *> lines;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // values.value(i) gives an empty string past the end, so fewer values than labels leave
        // the trailing lines blank; extra values are ignored.
        auto *line = new QLineEdit(values.value(i), &dialog);
        // The label is the line's name for a screen reader too.
        line->setAccessibleName(labels.at(i));
        layout->addRow(labels.at(i), line);
        lines << line;
    }
    // The lines and the button box are children of the dialog and go with it when it leaves scope.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts come back in label order, one for each label.
    QStringList texts;
    for (const QLineEdit *line : lines)
        texts << line->text();
    return texts;
}

namespace {

// A description that already shows its pattern in parentheses ("text(*.txt)") is a complete
// Qt filter as it stands.
QStringList nameFilters(const QList<DialogService::FileType> &types)
{
    QStringList filters;
    for (const DialogService::FileType &type : types) {
        // A description without its pattern is completed: "Text" with "*.txt" becomes "Text
        // (*.txt)".
        const bool showsPattern = type.description.endsWith("(" + type.pattern + ")");
        filters << (showsPattern ? type.description
                                 : QStringLiteral("%1 (%2)").arg(type.description, type.pattern));
    }
    return filters;
}

std::optional<QString> chosenFile(QFileDialog &dialog)
{
    // An accepted dialog with no selected file also gives an empty result; otherwise the first
    // selected path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtDialogs::openFileName(QWidget *parent, const QList<FileType> &types)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile limits the choice to a single file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(types));
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::folder(QWidget *parent, const QString &title)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Directory mode with ShowDirsOnly lists folders only; the title goes to the constructor as
    // the dialog's caption.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::saveFileName(QWidget *parent, const QString &fileName,
                                               const QList<FileType> &types,
                                               const QString &defaultSuffix, int *chosenType)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The filter texts are kept so that the index of a type can be found again from the filter Qt
    // reports.
    const QStringList filters = nameFilters(types);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(fileName);
    // A name typed without an extension takes that of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const qsizetype index = filters.indexOf(filter);
        const QString pattern = index >= 0 ? types.at(index).pattern : QString();
        // Only a single-extension pattern gives a suffix ("*.txt" gives "txt"); a pattern with two
        // stars such as "*.htm *.html", or a filter not in the list, leaves the current suffix in
        // place.
        if (pattern.startsWith(QLatin1String("*.")) && pattern.count(u'*') == 1)
            dialog.setDefaultSuffix(pattern.mid(2));
    });
    std::optional<QString> chosen = chosenFile(dialog);
    // Written even on Cancel; -1 when the selected filter is not one of the list.
    if (chosenType)
        *chosenType = int(filters.indexOf(dialog.selectedNameFilter()));
    return chosen;
}

void QtDialogs::progress(QWidget *parent, const QString &title, const QString &text, int steps,
                         const std::function<void(const std::function<bool(int)> &)> &work)
{
    // Shown only when the work takes a while.
    QProgressDialog dialog(text, QStringLiteral("停止"), 0, steps, parent);
    dialog.setWindowTitle(title);
    dialog.setAccessibleName(title);
    // WindowModal blocks input only to the parent's window while the work runs inside this call.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    // The work runs synchronously; each report sets the value, which for a modal dialog also
    // processes events so the stop button can be pressed, and the callback returns false once it
    // has been.
    work([&dialog](int done) {
        dialog.setValue(done);
        return !dialog.wasCanceled();
    });
    // Hides the dialog even when the work stopped before reaching steps.
    dialog.reset();
}

void QtDialogs::showFile(const QString &path)
{
    // The local path becomes a file URL, so the desktop opens it with the handler for its type.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
