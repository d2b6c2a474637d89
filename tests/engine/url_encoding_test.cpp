/*
 * Runs a table of addresses through the URL encoder, comparing each with the form that should be
 * sent. Delimiters and escapes already made pass through unchanged; what an address may not hold
 * becomes a percent sign and two hex digits, byte by byte.
 */
#include <gtest/gtest.h>

#include "engine/url_encoding.h"

namespace {

TEST(UrlEncoding, OnlyWhatAnAddressMayNotHoldIsEscaped) {
    const struct {
        const char* what;
        std::string url;
        // A percent sign stays only before two hex digits: %2F is kept, while a%2/b becomes
        // a%252/b.
        std::string sent;
    } kCases[] = {
        {"a picture name with spaces, slashes and a colon", "http://files.test/q/images/my app/v1:a.png",
         "http://files.test/q/images/my%20app/v1:a.png"},
        {"an escape already made", "http://files.test/my%20app%2Fv1%3a.png", "http://files.test/my%20app%2Fv1%3a.png"},
        {"a lone percent sign", "http://files.test/100%/a%2/b%zz%", "http://files.test/100%25/a%252/b%25zz%25"},
        {"letters of other languages, byte by byte", "http://files.test/\xc3\xa9t\xc3\xa9.png",
         "http://files.test/%C3%A9t%C3%A9.png"},
        {"control characters, quotes, braces and a backslash", "http://files.test/a\tb\r\n\"<{|}>\\^`",
         "http://files.test/a%09b%0D%0A%22%3C%7B%7C%7D%3E%5C%5E%60"},
        {"every delimiter and unreserved mark",
         "https://user:pw@files.test:8080/a;b/c-d_e.f~g?h=i&j=k+l,m*n!o$p'(q)#[r]",
         "https://user:pw@files.test:8080/a;b/c-d_e.f~g?h=i&j=k+l,m*n!o$p'(q)#[r]"},
        {"the partner list's address", "https://files.test/quorvath/apps/googleplay/QuorvathFree/apps.json",
         "https://files.test/quorvath/apps/googleplay/QuorvathFree/apps.json"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Engine::EncodeUrl(c.url), c.sent);
        // Callers may pass an address that was encoded before. If the % of %20 were escaped again
        // it would become %2520, which names another file.
        EXPECT_EQ(Engine::EncodeUrl(c.sent), c.sent) << "encoding twice changes nothing";
    }
}

}  // namespace
