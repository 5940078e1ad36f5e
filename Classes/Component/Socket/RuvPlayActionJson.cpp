/*
 * Builds each text from the inside out: the innermost object first, then, for actions, the object
 * with the action's own type, and last the outer type and value pair, which is written to a
 * string. The values of one text share the allocator of a local document that itself stays empty
 * and has to outlive them. Adding a value to its parent moves it and leaves the source null, so
 * each level is finished before it is added.
 */
#include "Classes/Component/Socket/RuvPlayActionJson.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace {

std::string writeFormatted(const rapidjson::Value& object) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    object.Accept(writer);
    // Copied out by length, since the buffer ends with this function.
    return std::string(buffer.GetString(), buffer.GetSize());
}

// {"type":type,"value":value}
std::string typedText(const char* type, rapidjson::Value& value,
                      rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value root(rapidjson::kObjectType);
    // StringRef keeps the pointer without copying, so the text must live until root is written;
    // the callers pass literals.
    root.AddMember("type", rapidjson::StringRef(type), allocator);
    root.AddMember("value", value, allocator);
    return writeFormatted(root);
}

// An action whose own "type" is actionType, followed by the member `name` when `inner` is an
// object.
std::string actionText(const char* actionType, const char* name, rapidjson::Value& inner,
                       rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value action(rapidjson::kObjectType);
    action.AddMember("type", rapidjson::StringRef(actionType), allocator);
    // giveUp passes a default-constructed value, which is null and not an object, so its action
    // ends after "type" and the name goes unused.
    if (inner.IsObject()) {
        action.AddMember(rapidjson::StringRef(name), inner, allocator);
    }
    return typedText("action", action, allocator);
}

std::string requestOrAnswer(const char* actionType, bool isRequest, bool agree) {
    rapidjson::Document document;
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    rapidjson::Value value(rapidjson::kObjectType);
    // The flags go out as numbers, not as JSON booleans: undo(true, false) gives isreq 1 and agree
    // 0.
    value.AddMember("isreq", isRequest ? 1 : 0, allocator);
    value.AddMember("agree", agree ? 1 : 0, allocator);
    return actionText(actionType, "value", value, allocator);
}

}  // namespace

std::string RuvPlayActionJson::move(int color, int x, int y) {
    rapidjson::Document document;
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    rapidjson::Value pos(rapidjson::kObjectType);
    pos.AddMember("color", color, allocator);
    pos.AddMember("x", x, allocator);
    pos.AddMember("y", y, allocator);
    return actionText("move", "pos", pos, allocator);
}

std::string RuvPlayActionJson::undo(bool isRequest, bool agree) {
    return requestOrAnswer("undo", isRequest, agree);
}

std::string RuvPlayActionJson::giveUp() {
    rapidjson::Document document;
    rapidjson::Value none;
    return actionText("giveup", "", none, document.GetAllocator());
}

std::string RuvPlayActionJson::draw(bool isRequest, bool agree) {
    return requestOrAnswer("draw", isRequest, agree);
}

std::string RuvPlayActionJson::chat(int chatId) {
    rapidjson::Document document;
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("chatId", chatId, allocator);
    return typedText("chat", value, allocator);
}
