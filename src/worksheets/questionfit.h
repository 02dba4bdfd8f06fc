#pragma once

// Whether the questions of a laid-out page fit: no part of one question
// overlaps a part of another, every answer line is at least as wide as
// its answer, and nothing crosses the work space (which ends above the
// footer). The layout rules place questions on a fixed grid whatever the
// font size, so a large size or many questions can leave no room to
// write; this check says so before anything is printed.

#include <QRectF>
#include <QString>

#include <initializer_list>
#include <vector>

class PageModel;
struct PageElement;

// The parts of one question in page units. Lines are boxes without
// thickness; parts of the same question may overlap one another.
struct QuestionParts {
    std::vector<QRectF> Boxes;
    struct AnswerRoom {
        double LineWidth = 0;
        double AnswerWidth = 0;
    };
    std::vector<AnswerRoom> AnswerRooms;

    // A label's box or a line's extent, when shown; a hidden element the
    // question still needs (an answer of the key) with always.
    void Add(const PageElement& element, bool always = false);
    // Element index of each named array, where it exists and is shown.
    void AddShown(const PageModel& page, std::initializer_list<QString> arrays, int index);
    // The smallest box around every part.
    QRectF Bounds() const;
    // The answer must fit on its line; the line must be shown.
    void AddAnswerRoom(const PageElement& answerLine, const PageElement& answer);
};

struct QuestionFit {
    bool Fits = true;
    int Questions = 0;
    // Pairs of questions that overlap, questions crossing the work space,
    // answer lines shorter than their answer.
    int Overlaps = 0;
    int Outside = 0;
    int ShortLines = 0;
};

// Tolerates rounding: parts that touch, or overlap by less than a
// hundredth of a unit, fit; a part may reach three quarters of a unit (a
// line's width) past the work space.
QuestionFit CheckQuestionFit(const std::vector<QuestionParts>& questions, const QRectF& workSpace);

// "These 100 questions do not fit at size 16. Use size 10." or, when no
// offered size fits, "... No size makes them fit."; empty
// when they fit. Sizes are nominal sizes as the size box shows them.
QString FitNotice(const QuestionFit& fit, const QString& size, const QString& fittingSize);

// A page's fit with the nominal size it was laid out at and the largest
// offered size at which it fits (empty when none does, or when it fits).
struct FitReport {
    QuestionFit Fit;
    QString Size;
    QString FittingSize;
    QString Notice() const { return FitNotice(Fit, Size, FittingSize); }
};
