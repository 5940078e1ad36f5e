#pragma once

#include <string>

// The JSON texts that the play actions carry to the game server, written as formatted
// (indented, multi-line) text with their members in a fixed order.
class RuvPlayActionJson {
public:
    // {"type":"action","value":{"type":"move","pos":{"color":c,"x":x,"y":y}}}
    static std::string move(int color, int x, int y);
    // {"type":"action","value":{"type":"undo","value":{"isreq":i,"agree":a}}}
    static std::string undo(bool isRequest, bool agree);
    // {"type":"action","value":{"type":"giveup"}}
    static std::string giveUp();
    // {"type":"action","value":{"type":"draw","value":{"isreq":i,"agree":a}}}
    static std::string draw(bool isRequest, bool agree);
    // {"type":"chat","value":{"chatId":n}}
    static std::string chat(int chatId);
};
