#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Picture.h"

namespace engine {
namespace ui {

// Typed reads of the members of one JSON object of a layout file. A missing member gives the
// fallback; a member of the wrong type or out of range records an error (the first one is kept)
// and also gives the fallback, so the reader can finish a widget and then refuse the file.
class LayoutFields {
public:
    // Reads the members of `object`; `where` names it in error messages.
    LayoutFields(const rapidjson::Value& object, std::string where, std::string* error);

    // Whether the member is present.
    bool has(const char* key) const;
    // A string member.
    std::string text(const char* key, const std::string& fallback) const;
    // An integer member.
    int integer(const char* key, int fallback) const;
    // An integer member that must lie in [low, high].
    int integerIn(const char* key, int fallback, int low, int high) const;
    // A number member.
    float number(const char* key, float fallback) const;
    // A boolean member.
    bool flag(const char* key, bool fallback) const;
    // A pair [x, y].
    Vec2 point(const char* key, const Vec2& fallback) const;
    // A number n (read as [n, n]) or a pair [x, y].
    Vec2 numberOrPair(const char* key, const Vec2& fallback) const;
    // A pair [w, h] of non-negative numbers.
    Size size(const char* key, const Size& fallback) const;
    // A quadruple [x, y, w, h].
    Rect rect(const char* key, const Rect& fallback) const;
    // A triple [r, g, b] of bytes.
    Color3B color(const char* key, const Color3B& fallback) const;
    // A picture object ({"file": ...} or {"frame": ...}, optional "capInsets"); empty if absent.
    Picture picture(const char* key) const;
    // One of `names` (a null-terminated list); its index, or `fallback` when absent.
    int choice(const char* key, const char* const* names, int fallback) const;
    // The member as an object, or null when absent (an error when it is not an object).
    const rapidjson::Value* object(const char* key) const;
    // The member as an array, or null when absent (an error when it is not an array).
    const rapidjson::Value* array(const char* key) const;

private:
    // One of rapidjson's type tests, such as IsString.
    typedef bool (rapidjson::Value::*TypeTest)() const;

    const rapidjson::Value* member(const char* key) const;
    // The member when present and passing isType; null when absent, and an error (saying it must
    // be `expected`) when of another type.
    const rapidjson::Value* typed(const char* key, TypeTest isType, const char* expected) const;
    bool numbers(const char* key, int count, float* out) const;
    void fail(const char* key, const char* expected) const;

    const rapidjson::Value& m_object;
    std::string m_where;
    std::string* m_error;
};

}  // namespace ui
}  // namespace engine
