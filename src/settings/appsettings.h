#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The program-wide record of preferences, paper and folders.

struct AppOptions {
    bool Cascade = false;
    QString CR;  // footer credit line (header/footer label 7)
    bool ShowTips = false;
    std::array<QString, 15> MRU;  // scratch list for the recently used files
    int16_t AlternateChrs = 0;
    int16_t HorizDivisionStyle = 0;
    int16_t VertDivisionStyle = 0;
    int16_t AnswerColor = 0;  // 0 red, 1 black, 2 worksheet font colour
    float PanelPosition = 0;
    float PanelWidth = 0;
    std::array<bool, 3> ExpandedNode{};  // indexes 1 and 2 are used
    bool PanelVisible = false;
    QString Script;
    int32_t Charset = 0;
    QString CustomQuotesPath;
};

struct AppPrinting {
    int16_t PaperSize = 0;  // 1 Letter, 5 Legal, 9 A4
    float PaperWidth = 0;
    float PaperHeight = 0;
    float LMargin = 0;
    float TMargin = 0;
    float RMargin = 0;
    float BMargin = 0;
    bool BWPrinting = false;
};

struct AppFolders {
    QString MyDocs;  // no trailing separator; empty when unknown
    QString Temp;    // ends with a separator; empty when unknown
};

struct AppSettingsRecord {
    AppOptions Options;
    AppPrinting Printing;
    AppFolders Folders;
};
