#pragma once

// Writes the preferences and the Explorer panel state at an orderly
// shutdown. A failed write ends the step with its error number.

#include "diagnostics/guardedsteps.h"

// "\Options": Cascade, ShowTips, AlternateChrs, HorizDivisionStyle,
// VertDivisionStyle, AnswerColor, CustomQuotesPath, in that order.
StepResult SaveOptions();

// "\Options\Panel": PanelPosition, PanelWidth, PanelVisible,
// ExpandedNode1 and ExpandedNode2.
StepResult SavePanelOptions();
