/*
 * Joins pairs into one body, encoding the values but writing the keys as given, so a key must need
 * no encoding. Adding "email" with "a b&c" to "x=1" gives "x=1&email=a+b%26c".
 */
#include "Classes/Component/Http/RuvHttpForm.h"

RuvHttpForm& RuvHttpForm::add(const std::string& key, const std::string& value) {
    if (!m_body.empty())
        m_body += '&';
    m_body += key;
    m_body += '=';
    m_body += encode(value);
    return *this;
}

std::string RuvHttpForm::encode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    // The bytes are taken as unsigned so that the shift yields an index from 0 to 15: 0xE7 gives
    // 14 and 7, hence "%E7".
    for (unsigned char byte : value) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '*' || byte == '-' ||
                           byte == '.' || byte == '_';
        if (plain) {
            encoded += static_cast<char>(byte);
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}
