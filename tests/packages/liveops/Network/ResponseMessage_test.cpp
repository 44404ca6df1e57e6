/*
 * Pins down when a response counts as successful, what a fresh message holds and which JSON the
 * error record accepts. Messages are filled in by hand, so no client takes part.
 */
#include <gtest/gtest.h>

#include "packages/liveops/Network/ResponseMessage.h"

namespace SolVendar::LiveOpsSdk {
namespace {

TEST(ResponseMessage, SuccessNeedsACodeBelow300ACompletedCallAndData) {
    struct Case {
        int code;
        StatusCode status;
        bool data;
        bool successful;
    };
    // Rows differ in one condition at a time: 299 passes and 300 fails with the same data, and a
    // 200 with data fails once the status is Failed or ServerError. The code has no lower bound,
    // so 0 and -1 pass when data is present.
    for (const Case& c : {Case{200, StatusCode::Completed, true, true}, Case{204, StatusCode::Completed, false, false},
                          Case{299, StatusCode::Completed, true, true}, Case{300, StatusCode::Completed, true, false},
                          Case{302, StatusCode::Completed, true, false}, Case{404, StatusCode::Completed, false, false},
                          Case{200, StatusCode::Failed, true, false}, Case{200, StatusCode::ServerError, true, false},
                          Case{0, StatusCode::Completed, true, true}, Case{-1, StatusCode::Completed, true, true}}) {
        ResponseMessage<int, ErrorResponse> message;
        message.HttpStatusCode = c.code;
        message.StatusCode = c.status;
        if (c.data) message.Data = 1;
        EXPECT_EQ(message.IsSuccessful(), c.successful) << c.code << " " << static_cast<int>(c.status) << " " << c.data;
    }
}

TEST(ResponseMessage, ANewMessageIsCompletedWithNothing) {
    const ResponseMessage<int, ErrorResponse> message;
    EXPECT_EQ(message.StatusCode, StatusCode::Completed);
    EXPECT_EQ(message.HttpStatusCode, 0);
    EXPECT_FALSE(message.Data);
    EXPECT_FALSE(message.ErrorData);
    EXPECT_EQ(message.RequestStartTime, Engine::DateTime{});
    // The enumerators' numbers are fixed here, so inserting or reordering one fails this test.
    EXPECT_EQ(static_cast<int>(StatusCode::Failed), 1);
    EXPECT_EQ(static_cast<int>(StatusCode::ServerError), 2);
}

TEST(ResponseMessage, TheErrorRecordReadsAnyObjectOnly) {
    // Only the throw matters, so the record is discarded; an array or a bare string must raise
    // FormatError and not give an empty record.
    EXPECT_NO_THROW((void)Engine::Json::parse(R"({"code":7,"message":"x"})").get<ErrorResponse>());
    EXPECT_THROW((void)Engine::Json::parse("[1]").get<ErrorResponse>(), Engine::FormatError);
    EXPECT_THROW((void)Engine::Json::parse(R"("text")").get<ErrorResponse>(), Engine::FormatError);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk
