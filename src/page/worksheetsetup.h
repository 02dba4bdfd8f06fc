#pragma once

// The page of a worksheet window for the current paper: the header and
// footer elements, the horizontal work space and the answer-key marks.

#include "settings/appsettings.h"
#include "settings/papersizes.h"

class PageModel;
class clsWorkSheetSettings;

// The page surface is always this wide; its height is the paper's.
constexpr double PageSurfaceWidth = 310.5;
constexpr double AnswerKeyMarkSize = 27;

// The design elements every worksheet page starts with: the templates of
// the header and footer labels and lines, and the header picture box with
// its picture.
void CreateHeaderFooterTemplates(PageModel& page);

// The page steps of the window setup: the paper and margins (unless the
// page comes from a file), the surface size, the header and footer copies,
// the horizontal work space and the two answer-key marks. Safe to run again
// after a page setup change: existing elements are kept.
void SetupFormPage(PageModel& page, clsWorkSheetSettings& ws, const AppPrinting& printing, bool openingFromFile);

// Shows or hides the answer-key mark: over the header picture when it is
// shown, otherwise at the work space's top-right corner with the three
// header lines shortened to leave it room.
void ShowAnswerKeyMarker(bool show, bool pictureShown, PageModel& page, double workSpaceRight);
