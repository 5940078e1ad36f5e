/*
 * Keeps a whole XML document in memory, changes it there and rewrites the file from it.
 * createXmlFile has to run first: it sets the path and the two root pointers, and until then reads
 * and writes of settings and records return false. Those pointers lead into the tree owned by
 * m_pDocument, so they must be replaced whenever it is. A setting is an attribute of its group's
 * element. A game record is an element with one child per move, built in two steps on writing and
 * checked as a whole on reading.
 */
#include "Classes/Data/QorXmlUtil.h"

#include <tinyxml2.h>

#include <cstdio>
#include <set>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

const char* const kFileName = "qor.xml";
const char* const kTempSuffix = ".tmp";
const char* const kBadSuffix = ".bad";
const char* const kLocalData = "LocalData";
const char* const kChessManual = "ChessManual";

// Index 0 gives "chessStep_0", the one name readChessManual looks up.
std::string moveElementName(size_t index) {
    return "chessStep_" + std::to_string(index);
}

// A record can be replayed only when every stone lies on the board, has a colour and takes a
// point of its own; anything else (an edited or damaged file) would corrupt the position.
bool isPlayableRecord(int gridNum, const std::vector<tagQorManualItem>& moves) {
    // The size is checked first, so the product is at most 19 * 19 = 361 and cannot overflow.
    if (!isGridNumType(gridNum) || moves.size() > static_cast<size_t>(gridNum * gridNum)) {
        return false;
    }
    std::set<std::pair<int, int>> taken;
    for (const tagQorManualItem& move : moves) {
        if (move.nColor != 0 && move.nColor != 1) {
            return false;
        }
        if (move.nX < 0 || move.nX >= gridNum || move.nY < 0 || move.nY >= gridNum) {
            return false;
        }
        // insert reports false in `second` when the point is already in the set, which means a
        // second stone on the same point.
        if (!taken.insert({move.nX, move.nY}).second) {
            return false;
        }
    }
    return true;
}

// Entity processing is on, so an escaped ampersand in the file is read back as a plain one.
std::unique_ptr<XMLDocument> newDocument() {
    return std::make_unique<XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
}

}  // namespace

QorXmlUtil* QorXmlUtil::getInstance() {
    static QorXmlUtil* sm_pInstance = new QorXmlUtil();
    return sm_pInstance;
}

QorXmlUtil::QorXmlUtil() = default;

QorXmlUtil::~QorXmlUtil() = default;

// The path is set before anything else because saveFile refuses to work without one. Even when the
// result is false, a complete new document is in memory, since createNewDocument sets it up before
// it saves.
bool QorXmlUtil::createXmlFile() {
    m_strFilePath = engine::FileUtils::instance().getWritablePath() + kFileName;
    engine::Log::format("XML 文件地址 %s", m_strFilePath.c_str());

    // A temporary file left behind is a save that never finished; the file itself is whole.
    std::remove((m_strFilePath + kTempSuffix).c_str());

    if (!engine::FileUtils::instance().isFileExist(m_strFilePath)) {
        return createNewDocument();
    }
    // Loading goes into a local document, so the members change only after the file has parsed and
    // both root elements were found.
    std::unique_ptr<XMLDocument> document = newDocument();
    if (document->LoadFile(m_strFilePath.c_str()) == tinyxml2::XML_SUCCESS) {
        XMLElement* localData = document->FirstChildElement(kLocalData);
        XMLElement* chessManual = document->FirstChildElement(kChessManual);
        if (localData != nullptr && chessManual != nullptr) {
            // Moving the unique_ptr hands over the document without moving its elements, so both
            // raw pointers stay valid.
            m_pDocument = std::move(document);
            m_pLocalData = localData;
            m_pChessManual = chessManual;
            return true;
        }
    }
    // Keep the unusable file for inspection and start over, as on a first run.
    const std::string badPath = m_strFilePath + kBadSuffix;
    engine::Log::format("unusable local data file kept as %s", badPath.c_str());
    if (std::rename(m_strFilePath.c_str(), badPath.c_str()) != 0) {
        engine::Log::format("could not set aside %s", m_strFilePath.c_str());
    }
    return createNewDocument();
}

// Assigning m_pDocument frees the former tree with every element in it, so both root pointers are
// set anew here. The document creates the new elements and owns them; nothing else may delete
// them.
bool QorXmlUtil::createNewDocument() {
    m_pDocument = newDocument();
    m_pDocument->InsertEndChild(m_pDocument->NewDeclaration());
    m_pDocument->InsertEndChild(m_pDocument->NewComment("五子棋本地文件"));
    m_pLocalData = m_pDocument->NewElement(kLocalData);
    m_pLocalData->SetAttribute("本地数据", "1.0");
    m_pDocument->InsertEndChild(m_pLocalData);
    m_pChessManual = m_pDocument->NewElement(kChessManual);
    m_pChessManual->SetAttribute("棋谱数据", "1.0");
    m_pDocument->InsertEndChild(m_pChessManual);
    return saveFile();
}

bool QorXmlUtil::saveFile() {
    if (m_pDocument == nullptr || m_strFilePath.empty()) {
        return false;
    }
    tinyxml2::XMLPrinter printer(nullptr, false);
    m_pDocument->Print(&printer);
    // CStrSize counts the terminating zero, which must not reach the file.
    const std::string text(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
    if (!engine::FileUtils::replaceFile(m_strFilePath, text)) {
        engine::Log::format("could not save %s", m_strFilePath.c_str());
        return false;
    }
    return true;
}

// The earlier flag is put back rather than cleared, so a nested call stays held and only the
// outermost one saves. Changes made before a failed write stay in memory and go out with the next
// save.
bool QorXmlUtil::writeTogether(const std::function<bool()>& writes) {
    const bool wasHolding = m_bHoldSaves;
    m_bHoldSaves = true;
    const bool written = writes();
    m_bHoldSaves = wasHolding;
    return written && saveUnlessHeld();
}

// A held write answers true so that the group can go on; the outermost writeTogether reports how
// the real save went.
bool QorXmlUtil::saveUnlessHeld() {
    return m_bHoldSaves || saveFile();
}

XMLElement* QorXmlUtil::groupElement(const std::string& group, bool create) {
    if (m_pLocalData == nullptr) {
        return nullptr;
    }
    XMLElement* element = m_pLocalData->FirstChildElement(group.c_str());
    // Only the write methods ask for creation, so reading a missing group leaves the document as
    // it was.
    if (element == nullptr && create) {
        element = m_pDocument->NewElement(group.c_str());
        m_pLocalData->InsertEndChild(element);
    }
    return element;
}

// The conditional yields an int, which selects the int overload; passing the bool on would call
// this method again. The stored 1 or 0 is a form QueryBoolAttribute accepts.
bool QorXmlUtil::writeLocalData(std::string group, std::string key, bool value) {
    return writeLocalData(std::move(group), std::move(key), value ? 1 : 0);
}

bool QorXmlUtil::writeLocalData(std::string group, std::string key, int value) {
    XMLElement* element = groupElement(group, true);
    if (element == nullptr) {
        return false;
    }
    element->SetAttribute(key.c_str(), value);
    return saveUnlessHeld();
}

// A null value is stored as an empty text, so the attribute exists and reads back as "". A string
// literal selects this overload, because pointer to bool is the weaker conversion.
bool QorXmlUtil::writeLocalData(std::string group, std::string key, const char* value) {
    XMLElement* element = groupElement(group, true);
    if (element == nullptr) {
        return false;
    }
    element->SetAttribute(key.c_str(), value != nullptr ? value : "");
    return saveUnlessHeld();
}

// On failure `value` keeps what the caller put there, so a default can be set before the call. The
// other two overloads behave the same way.
bool QorXmlUtil::readLocalData(std::string group, std::string key, bool& value) {
    const XMLElement* element = groupElement(group, false);
    return element != nullptr &&
           element->QueryBoolAttribute(key.c_str(), &value) == tinyxml2::XML_SUCCESS;
}

bool QorXmlUtil::readLocalData(std::string group, std::string key, int& value) {
    const XMLElement* element = groupElement(group, false);
    return element != nullptr &&
           element->QueryIntAttribute(key.c_str(), &value) == tinyxml2::XML_SUCCESS;
}

bool QorXmlUtil::readLocalData(std::string group, std::string key, std::string& value) {
    const XMLElement* element = groupElement(group, false);
    const char* text = element != nullptr ? element->Attribute(key.c_str()) : nullptr;
    if (text == nullptr) {
        return false;
    }
    value = text;
    return true;
}

// A record of the same name is emptied and refilled in place, so writing again does not add a
// second one. Every item pointer must be non-null, since the items are read without a check.
bool QorXmlUtil::writeChessManual(std::string name, std::vector<tagQorManualItem*>* record,
                                  emGridNumType gridNumType, emFirstPlayer firstPlayer) {
    if (m_pChessManual == nullptr || record == nullptr) {
        return false;
    }
    XMLElement* recordElement = m_pChessManual->FirstChildElement(name.c_str());
    if (recordElement != nullptr) {
        recordElement->DeleteChildren();
    } else {
        recordElement = m_pDocument->NewElement(name.c_str());
        m_pChessManual->InsertEndChild(recordElement);
    }
    // The record goes to the file in one save once it is whole: a save of the empty move
    // elements alone would leave a record that no version of the game ever had.
    const int count = createChessMaual(name, record, recordElement);
    // An empty game still saves, which removes the old moves from the file. With no first move
    // element left, readChessManual then reports the record as missing.
    if (count == 0) {
        saveFile();
        return false;
    }
    // createChessMaual has made one element per item in the same order, so elements and items are
    // walked side by side.
    XMLElement* moveElement = recordElement->FirstChildElement(moveElementName(0).c_str());
    for (const tagQorManualItem* item : *record) {
        if (moveElement == nullptr) {
            break;
        }
        moveElement->SetAttribute("nColor", item->nColor);
        moveElement->SetAttribute("nX", item->nX);
        moveElement->SetAttribute("nY", item->nY);
        moveElement = moveElement->NextSiblingElement();
    }
    recordElement->SetAttribute("nGridNumType", static_cast<int>(gridNumType));
    recordElement->SetAttribute("nStep", count);
    recordElement->SetAttribute("nFirstPlayer", static_cast<int>(firstPlayer));
    // The save is made directly and is not held back by a surrounding writeTogether.
    saveFile();
    return true;
}

int QorXmlUtil::createChessMaual(std::string /*name*/, std::vector<tagQorManualItem*>* record,
                                 XMLElement* recordElement) {
    const size_t count = record->size();
    for (size_t i = 0; i < count; ++i) {
        recordElement->InsertEndChild(m_pDocument->NewElement(moveElementName(i).c_str()));
    }
    return static_cast<int>(count);
}

// The moves are collected in a local list and checked there; the caller's variables are assigned
// only after the last check has passed.
bool QorXmlUtil::readChessManual(std::string name, std::vector<tagQorManualItem*>& record,
                                 emGridNumType& gridNumType, emFirstPlayer& firstPlayer) {
    const XMLElement* recordElement =
        m_pChessManual != nullptr ? m_pChessManual->FirstChildElement(name.c_str()) : nullptr;
    const XMLElement* moveElement =
        recordElement != nullptr ? recordElement->FirstChildElement(moveElementName(0).c_str())
                                 : nullptr;
    if (moveElement == nullptr) {
        return false;
    }
    const int steps = recordElement->IntAttribute("nStep", 0);
    const int gridNum = recordElement->IntAttribute("nGridNumType", GRID_NUM_13);
    int first = recordElement->IntAttribute("nFirstPlayer", FIRST_PLAYER_COMPUTER);
    // An unknown opener falls back to the computer, whereas an unknown board size makes the whole
    // record unplayable.
    if (first != FIRST_PLAYER_COMPUTER && first != FIRST_PLAYER_HUMAN) {
        first = FIRST_PLAYER_COMPUTER;
    }
    // The move elements follow each other in play order; their names past the first are not
    // looked at.
    std::vector<tagQorManualItem> moves;
    // The shorter of the two counts wins: nStep 40 with 38 move elements gives 38 moves.
    for (int i = 0; i < steps && moveElement != nullptr; ++i) {
        // An attribute that is missing or not a number leaves its field at 0. Two moves without
        // coordinates would therefore share point 0,0 and be refused below.
        tagQorManualItem move{0, 0, 0};
        moveElement->QueryIntAttribute("nColor", &move.nColor);
        moveElement->QueryIntAttribute("nX", &move.nX);
        moveElement->QueryIntAttribute("nY", &move.nY);
        moves.push_back(move);
        moveElement = moveElement->NextSiblingElement();
    }
    if (!isPlayableRecord(gridNum, moves)) {
        engine::Log::format("saved record %s is not a playable game; ignored", name.c_str());
        return false;
    }
    // The cast is valid because isPlayableRecord has confirmed that the number is one of the board
    // sizes.
    gridNumType = static_cast<emGridNumType>(gridNum);
    firstPlayer = static_cast<emFirstPlayer>(first);
    // clear drops the old pointers without deleting their items, so a caller that owns items in
    // the list must release them beforehand.
    record.clear();
    for (const tagQorManualItem& move : moves) {
        record.push_back(new tagQorManualItem(move));
    }
    return true;
}
