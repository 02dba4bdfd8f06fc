#pragma once

// Puts a worksheet's header and footer settings on its page and computes,
// from the room the header takes, the work space the questions fill.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class PageModel;
class clsWorkSheetSettings;

// The element arrays a page's header and footer are made of.
inline const QString HeaderFooterLabels = QStringLiteral("lblHdrFtr");
inline const QString HeaderFooterLines = QStringLiteral("linHdrFtr");

constexpr double RowSpacing = 1.5;
constexpr double FooterHeight = 24;

// Applies all header and footer settings, then places picture, header and
// footer. The riddle or quotation label shows drawnQuote when the header
// drew one for it (headerfooter/riddles.h), otherwise its text from the
// settings.
void SetupHdrFtr(PageModel& page, clsWorkSheetSettings& ws, const std::optional<QString>& drawnQuote,
                 const QDate& today);
// Loads, fits and places the header picture. A missing picture file is
// reported with its message; other failures keep the picture there is.
void SetupWorksheetPicture(PageModel& page, clsWorkSheetSettings& ws);
// Places the header rows, lines and texts and computes the work space.
void SetupWorksheetHeader(PageModel& page, clsWorkSheetSettings& ws);
// Places the footer line and its three labels.
void SetupWorksheetFooter(PageModel& page, clsWorkSheetSettings& ws);

// The header and footer labels (by index) whose captions still run into
// the next field or past the header's lines, once set as small as a
// caption may be: none when every caption fits.
QList<int> HeaderCaptionsTooWide(const PageModel& page);

// The automatic date: the month's full name and the day, as "March 7".
QString AutoDateText(const QDate& date);

inline const char* const MissingHeaderPictureMessage = QT_TRANSLATE_NOOP("Messages", "The previously saved picture file could not be found.");
