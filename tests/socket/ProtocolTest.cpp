/*
 * Pins down the wire format and the field rules of the generated QorProtocol messages, with no
 * socket involved. Messages are serialised and compared with exact bytes, or parsed back to see
 * which missing fields make a parse fail. The last test fixes the schema's registered name, its
 * message count and its empty package.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"

namespace {

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a signed char, 0xFF would be negative and its shift would
    // index before the table.
    for (unsigned char byte : bytes) {
        if (!out.empty()) {
            out += ' ';
        }
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

Head requestHead() {
    Head head;
    head.set_version(1);
    head.set_sequence(2);
    head.set_timestamp(3);
    head.set_flags(4);
    head.set_retcode(5);
    return head;
}

Player seatedPlayer() {
    Player player;
    player.set_userid(25);
    player.set_socore(1200);
    player.set_status(3);
    player.set_nick("Oppo");
    Record* record = player.mutable_record();
    record->set_total(1);
    record->set_win(1);
    // Zeros are set too, because a required field has to be present even when its value is zero.
    record->set_lose(0);
    record->set_draw(0);
    record->set_escape(0);
    record->set_break_(0);
    return player;
}

}  // namespace

TEST(Protocol, TheRequestEnvelopeWithoutBodyIsTwelveBytes) {
    MsgBody envelope;
    *envelope.mutable_head() = requestHead();
    // 0A 0A is field 1 with ten bytes; each of the five head fields takes a tag and a one-byte
    // value.
    EXPECT_EQ(hex(envelope.SerializeAsString()), "0A 0A 08 01 10 02 18 03 20 04 28 05");
}

TEST(Protocol, InitPlayWithoutExtrasHasTwoFields) {
    ReqInitPlay request;
    request.set_gametype("0");
    request.set_roomid("R01");
    EXPECT_EQ(hex(request.SerializeAsString()), "0A 01 30 12 03 52 30 31");
}

TEST(Protocol, ANegativeReturnCodeTakesATenByteVarint) {
    Head head = requestHead();
    head.clear_flags();
    head.set_retcode(-1);
    // A negative int32 is sign-extended to 64 bits, and at seven bits a byte that takes ten: nine
    // FF and a final 01.
    EXPECT_EQ(hex(head.SerializeAsString()), "08 01 10 02 18 03 28 FF FF FF FF FF FF FF FF FF 01");
}

TEST(Protocol, AnEnvelopeNeedsAllThreeRequiredHeadFields) {
    Head partial;
    partial.set_version(1);
    partial.set_sequence(2);
    MsgBody envelope;
    *envelope.mutable_head() = partial;
    MsgBody parsed;
    // SerializePartialAsString skips the check for required fields, so the missing timestamp is
    // left for the parser to refuse.
    EXPECT_FALSE(parsed.ParseFromString(envelope.SerializePartialAsString()));

    envelope.mutable_head()->set_timestamp(1700000000);
    ASSERT_TRUE(parsed.ParseFromString(envelope.SerializeAsString()));
    EXPECT_EQ(parsed.head().retcode(), 0);
    EXPECT_FALSE(parsed.has_body());
    EXPECT_EQ(parsed.body(), "");
}

TEST(Protocol, TableInformationNeedsCompletePlayers) {
    SseTableInfo table;
    table.set_tableid("T1");
    SseTableInfo parsed;
    ASSERT_TRUE(parsed.ParseFromString(table.SerializeAsString()));
    EXPECT_EQ(parsed.players_size(), 0);

    *table.add_players() = seatedPlayer();
    ASSERT_TRUE(parsed.ParseFromString(table.SerializeAsString()));
    ASSERT_EQ(parsed.players_size(), 1);
    EXPECT_EQ(parsed.players(0).nick(), "Oppo");
    EXPECT_EQ(parsed.players(0).socore(), 1200);
    EXPECT_EQ(parsed.players(0).record().win(), 1);

    // A required field missing two levels down, in the record of a player, fails the whole table.
    table.mutable_players(0)->mutable_record()->clear_break_();
    EXPECT_FALSE(parsed.ParseFromString(table.SerializePartialAsString()));
}

TEST(Protocol, UnknownFieldsTravelOn) {
    SseGameEvent event;
    event.set_instid("T1");
    event.set_data("{}");
    // 0x18 is field 3 as a varint, here 7. Unknown fields are written after the known ones, so
    // appending it keeps the bytes equal.
    std::string withExtra = event.SerializeAsString() + std::string("\x18\x07", 2);
    SseGameEvent parsed;
    ASSERT_TRUE(parsed.ParseFromString(withExtra));
    EXPECT_EQ(parsed.SerializeAsString(), withExtra);
}

TEST(Protocol, TheSchemaIsRegisteredUnderItsFileName) {
    EXPECT_EQ(MsgBody::descriptor()->file()->name(), "QorProtocol.proto");
    EXPECT_EQ(MsgBody::descriptor()->file()->message_type_count(), 10);
    EXPECT_EQ(MsgBody::descriptor()->file()->package(), "");
}
