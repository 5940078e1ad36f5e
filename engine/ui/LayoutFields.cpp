#include "engine/ui/LayoutFields.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace ui {

LayoutFields::LayoutFields(const rapidjson::Value& object, std::string where, std::string* error)
    : m_object(object), m_where(std::move(where)), m_error(error) {}

const rapidjson::Value* LayoutFields::member(const char* key) const {
    if (!m_object.IsObject()) {
        return nullptr;
    }
    auto it = m_object.FindMember(key);
    return it == m_object.MemberEnd() ? nullptr : &it->value;
}

void LayoutFields::fail(const char* key, const char* expected) const {
    if (m_error->empty()) {
        *m_error = m_where + ": \"" + key + "\" must be " + expected;
    }
}

const rapidjson::Value* LayoutFields::typed(const char* key, TypeTest isType,
                                            const char* expected) const {
    const rapidjson::Value* v = member(key);
    if (v && !(v->*isType)()) {
        fail(key, expected);
        return nullptr;
    }
    return v;
}

bool LayoutFields::has(const char* key) const {
    return member(key) != nullptr;
}

std::string LayoutFields::text(const char* key, const std::string& fallback) const {
    const rapidjson::Value* v = typed(key, &rapidjson::Value::IsString, "a string");
    return v ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

int LayoutFields::integer(const char* key, int fallback) const {
    return integerIn(key, fallback, std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max());
}

int LayoutFields::integerIn(const char* key, int fallback, int low, int high) const {
    const rapidjson::Value* v = member(key);
    if (!v) {
        return fallback;
    }
    if (!v->IsInt() || v->GetInt() < low || v->GetInt() > high) {
        fail(key, "an integer in range");
        return fallback;
    }
    return v->GetInt();
}

float LayoutFields::number(const char* key, float fallback) const {
    const rapidjson::Value* v = typed(key, &rapidjson::Value::IsNumber, "a number");
    return v ? static_cast<float>(v->GetDouble()) : fallback;
}

bool LayoutFields::flag(const char* key, bool fallback) const {
    const rapidjson::Value* v = typed(key, &rapidjson::Value::IsBool, "true or false");
    return v ? v->GetBool() : fallback;
}

bool LayoutFields::numbers(const char* key, int count, float* out) const {
    const rapidjson::Value* v = member(key);
    if (!v) {
        return false;
    }
    if (!v->IsArray() || v->Size() != static_cast<rapidjson::SizeType>(count)) {
        fail(key, count == 2 ? "an array of 2 numbers" : "an array of numbers");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const rapidjson::Value& item = (*v)[static_cast<rapidjson::SizeType>(i)];
        if (!item.IsNumber()) {
            fail(key, "an array of numbers");
            return false;
        }
        out[i] = static_cast<float>(item.GetDouble());
    }
    return true;
}

Vec2 LayoutFields::point(const char* key, const Vec2& fallback) const {
    float v[2];
    return numbers(key, 2, v) ? Vec2(v[0], v[1]) : fallback;
}

Vec2 LayoutFields::numberOrPair(const char* key, const Vec2& fallback) const {
    const rapidjson::Value* v = member(key);
    if (v && v->IsNumber()) {
        float n = static_cast<float>(v->GetDouble());
        return Vec2(n, n);
    }
    return point(key, fallback);
}

Size LayoutFields::size(const char* key, const Size& fallback) const {
    float v[2];
    if (!numbers(key, 2, v)) {
        return fallback;
    }
    if (v[0] < 0 || v[1] < 0) {
        fail(key, "a non-negative size");
        return fallback;
    }
    return Size(v[0], v[1]);
}

Rect LayoutFields::rect(const char* key, const Rect& fallback) const {
    float v[4];
    return numbers(key, 4, v) ? Rect(v[0], v[1], v[2], v[3]) : fallback;
}

Color3B LayoutFields::color(const char* key, const Color3B& fallback) const {
    float v[3];
    if (!numbers(key, 3, v)) {
        return fallback;
    }
    for (float channel : v) {
        if (channel < 0 || channel > 255 || channel != std::floor(channel)) {
            fail(key, "three integers 0..255");
            return fallback;
        }
    }
    return Color3B(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                   static_cast<uint8_t>(v[2]));
}

Picture LayoutFields::picture(const char* key) const {
    const rapidjson::Value* v = object(key);
    if (!v) {
        return Picture();
    }
    LayoutFields fields(*v, m_where + " \"" + key + "\"", m_error);
    bool hasFile = fields.has("file");
    if (hasFile == fields.has("frame")) {
        fail(key, "a picture with one of \"file\" and \"frame\"");
        return Picture();
    }
    Picture picture =
        hasFile ? Picture::file(fields.text("file", "")) : Picture::frame(fields.text("frame", ""));
    if (fields.has("capInsets")) {
        picture = picture.withCapInsets(fields.rect("capInsets", Rect()));
    }
    return picture;
}

int LayoutFields::choice(const char* key, const char* const* names, int fallback) const {
    const rapidjson::Value* v = member(key);
    if (!v) {
        return fallback;
    }
    if (v->IsString()) {
        for (int i = 0; names[i]; ++i) {
            if (std::strcmp(v->GetString(), names[i]) == 0) {
                return i;
            }
        }
    }
    fail(key, "one of the listed names");
    return fallback;
}

const rapidjson::Value* LayoutFields::object(const char* key) const {
    return typed(key, &rapidjson::Value::IsObject, "an object");
}

const rapidjson::Value* LayoutFields::array(const char* key) const {
    return typed(key, &rapidjson::Value::IsArray, "an array");
}

}  // namespace ui
}  // namespace engine
