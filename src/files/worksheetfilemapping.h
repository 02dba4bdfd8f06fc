#pragma once

// Between worksheet documents and the worksheet file record: the writer
// fills a record from a document (its settings, its options panel and its
// page), and the two restore passes take a record back into a document
// while it loads from the file.

#include "files/worksheetfilerecord.h"

#include <QStringList>

class WorksheetDocument;
class clsWorkSheetSettings;

// What the program says of itself in values 1 to 8.
struct ProgramInfo {
    int16_t Major = 0;
    int16_t Minor = 0;
    int16_t Revision = 0;
    QString Title;
    QString ExeName;
    QString ProductName;
    QString Folder;
    QString Comments;
    // This program, running from its folder.
    static ProgramInfo Current();
};

// The record of the document: type, program information, WS, then every
// control in order: the options panel, the page surface, and every page
// element in creation order. Positions are rounded halves to even.
WorksheetFileRecord RecordOfDocument(const WorksheetDocument& document,
                                     const ProgramInfo& program = ProgramInfo::Current());

// First pass: WS from the values. A font name is taken only when it is one
// of the installed fonts; otherwise the default font (defaultFontName).
void RestoreWorksheetSettings(clsWorkSheetSettings& ws, const WorksheetFileRecord& record,
                              const QStringList& installedFonts, const QString& defaultFontName);

// Second pass: the panel's values into the document's options, the page
// elements (only those on the page surface), the header and footer label
// settings from their labels, and the answers hidden. A record naming a
// control the document does not have is skipped.
void RestoreWorksheetControls(WorksheetDocument& document, const WorksheetFileRecord& record);

// The restore passes for WorksheetDocument::LoadFromFile, with this
// machine's installed fonts.
struct FileRestoreFonts {
    QStringList installed;
    QString fallback;
    static FileRestoreFonts OfThisMachine();
};
void LoadDocumentFromRecord(WorksheetDocument& document, const WorksheetFileRecord& record,
                            const FileRestoreFonts& fonts = FileRestoreFonts::OfThisMachine());
