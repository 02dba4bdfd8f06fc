#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

// The settings object every worksheet window owns (its member WS).
// Data only: nothing here checks a value. Member objects are created
// empty the first time they are read.

struct clsGeneral {
    QString strWSName;  // worksheet type key, names the store branch
    QString strWSPath;  // file last opened from or saved to; empty when new
};

struct clsFont {
    QString strName;
    float sngSize = 0;   // page font size (3.75 to 12.75)
    int32_t lngColor = 0;
};

struct clsLines {
    int32_t lngColor = 0;
    int16_t intBorderWidth = 0;  // on screen, 1 to 3
    int16_t intPrintWidth = 0;   // printed, 2 to 16
};

struct clsPage {
    int16_t intOrientation = 0;
    int16_t intPaperSize = 0;  // 1 Letter, 5 Legal, 9 A4
    float sngPaperWidth = 0;
    float sngPaperHeight = 0;
    float sngLMargin = 0;
    float sngRMargin = 0;
    float sngTMargin = 0;
    float sngBMargin = 0;
    float sngWrkSpcLeft = 0;
    float sngWrkSpcWidth = 0;
    float sngWrkSpcRight = 0;
    float sngWrkSpcTop = 0;
    float sngWrkSpcHeight = 0;
    float sngWrkSpcCenterH = 0;
    float sngWrkSpcCenterW = 0;
    int16_t intQuestions = 0;
    int16_t intQuestionsPerRow = 0;
    int16_t intRowsPerPage = 0;
    int16_t intNumbering = 0;  // 0 none, 1 by row, 2 by column
    bool blnLargePrint = false;  // larger print, fewer questions a row
};

struct clsHeaderFooterGeneral {
    bool blnAutoDate = false;
    int16_t intDateField = 0;
    bool blnAutoQuote = false;
    QString strQuoteType;  // "Riddle", "Quotation" or "Custom"
    QString strFontName;
    int32_t lngFontColor = 0;
    int32_t lngLineColor = 0;
    int16_t intLineStyle = 0;
    int16_t intLinePrintWidth = 0;
};

struct clsHeaderFooterPicture {
    bool blnVisible = false;
    bool blnLeft = false;
    QString strPath;  // empty for the built-in picture
};

struct clsHeaderFooterLabels {
    QString strCaption;
    float sngFontSize = 0;
    bool blnVisible = false;
};

namespace detail {
// Holds a member object that comes into being on first read.
template <typename T>
class Lazy {
public:
    T& get() const
    {
        if (!m_object)
            m_object = std::make_unique<T>();
        return *m_object;
    }
    bool exists() const { return m_object != nullptr; }

private:
    mutable std::unique_ptr<T> m_object;
};
}  // namespace detail

class clsHdrFtr {
public:
    static constexpr int LabelSlots = 11;  // indexes 0 to 10; 0 to 9 are used

    clsHeaderFooterGeneral& General() const { return m_general.get(); }
    clsHeaderFooterPicture& Picture() const { return m_picture.get(); }
    // Index 0 to 10; anything else is a programming error and is clamped.
    clsHeaderFooterLabels& Labels(int index) const;

private:
    detail::Lazy<clsHeaderFooterGeneral> m_general;
    detail::Lazy<clsHeaderFooterPicture> m_picture;
    std::array<detail::Lazy<clsHeaderFooterLabels>, LabelSlots> m_labels;
};

class clsWorkSheetSettings {
public:
    clsGeneral& General() const { return m_general.get(); }
    clsHdrFtr& HdrFtr() const { return m_hdrFtr.get(); }
    clsPage& Page() const { return m_page.get(); }
    clsFont& Font() const { return m_font.get(); }
    clsLines& Lines() const { return m_lines.get(); }

    // For the lazy-creation rule in tests.
    bool fontExists() const { return m_font.exists(); }

private:
    detail::Lazy<clsGeneral> m_general;
    detail::Lazy<clsHdrFtr> m_hdrFtr;
    detail::Lazy<clsPage> m_page;
    detail::Lazy<clsFont> m_font;
    detail::Lazy<clsLines> m_lines;
};
