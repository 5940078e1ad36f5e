#pragma once

#include "Classes/Game/AI/SearchDefine.h"

// Pattern codes of the line analysis.
enum {
    LINE_TO_ANALYSE = 0,
    LINE_SLEEP_TWO = 1,
    LINE_SLEEP_THREE = 2,
    LINE_SLEEP_FOUR = 3,
    LINE_LIVE_TWO = 4,
    LINE_LIVE_THREE = 5,
    LINE_LIVE_FOUR = 6,
    LINE_FIVE = 7,
    LINE_ANALYSED = 255,
};

// Scores a position from the side to move's point of view: every run of stones is classified
// per direction (two to five, open at one or both ends), fixed scores answer the decisive
// cases and pattern weights plus the positional bonus decide the rest. A score of exactly
// 9999 or -9999 means that someone has five or more in a row.
class CEveluation {
public:
    // The score, with either sign, of a position in which someone has five or more in a row.
    static constexpr int SCORE_FIVE = 9999;

    CEveluation();
    virtual ~CEveluation() = default;

    // The score of board with white (true) or black to move.
    virtual int Eveluate(const QorBoard board, bool bIsWhiteTurn);

    // Classify the run through the stone at (x, y) along the row, the column, the diagonal on
    // which x and y grow together and the one on which x grows while y shrinks; the codes go
    // into the pattern record. They answer the code found for the stone's own cell.
    int AnalysisHorizon(const QorBoard board, int y, int x);
    int AnalysisVertical(const QorBoard board, int y, int x);
    int AnalysisLeft(const QorBoard board, int y, int x);
    int AnalysisRight(const QorBoard board, int y, int x);

    // Classifies the run through the stone at index of line into the line record and answers
    // the code of that cell.
    int AnalysisLine(const unsigned char* line, int length, int index);
    const unsigned char* getLineRecord() const { return m_LineRecord; }

    // Rebuilds PosValue for a board of n lines.
    void setPosValue(int n);

private:
    // The stones of the board being evaluated, as y * GRID_NUM_MAX + x, in scan order.
    struct StoneList {
        short cells[GRID_NUM_MAX * GRID_NUM_MAX];
        int count;
    };

    // A line of the board read in place: cell k lies stride cells after cell 0.
    struct LineView {
        const unsigned char* first;
        int stride;
        unsigned char operator[](int k) const { return first[k * stride]; }
    };

    int analyseLine(const LineView& line, int length, int index);
    // Analyses the cells (x0 + k * dx, y0 + k * dy), k < length, and copies the codes found
    // into direction dir of the pattern record.
    int analyseCells(const QorBoard board, int x0, int y0, int dx, int dy, int length, int index,
                     int dir);
    // Writes LINE_ANALYSED into the line record from cell from to cell to.
    void mark(int from, int to);
    void analyseFour(const LineView& line, int a, int b, int last, int index);
    void analyseThree(const LineView& line, int a, int b, int last, int index);
    void analyseTwo(const LineView& line, int a, int b, int last, int index);
    // The fixed answer or the pattern sums, once the fives are ruled out.
    int score(const QorBoard board, const StoneList& stones, bool bIsWhiteTurn);

    static const int LINE_RECORD_SIZE = 30;

    unsigned char m_LineRecord[LINE_RECORD_SIZE];
    // The cells of the line record that the last analysis marked or coded.
    int m_nMarkFirst = 0;
    int m_nMarkLast = -1;
    int m_PatternRecord[GRID_NUM_MAX][GRID_NUM_MAX][4];
    int m_PatternCount[2][20];
    int m_nPosValueSize;
};
