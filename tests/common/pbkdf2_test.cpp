#include "common/pbkdf2.h"

#include <gtest/gtest.h>

namespace {

struct Vector {
    QByteArray password;
    QByteArray salt;
    int iterations;
    int keyBytes;
    const char* keyHex;
};

// Published PBKDF2-HMAC-SHA-256 vectors, plus keys and salts longer than the
// hash's 64-byte block (the key is then hashed first) and keys of more than
// one block of output.
TEST(Pbkdf2, GivesThePublishedKeys)
{
    const Vector vectors[] = {
        {"password", "salt", 1, 32, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, 16, "89b69d0516f829893c696226650a8687"},
        {QByteArray(100, 'K'), QByteArray(80, 'S'), 3, 64,
         "5a522547ceb0cf8f63a91cdb4b93f225baf3a76e1956e18ead681f016b4ced66"
         "d5f8c005c5894154dd7a92eaa31850be87240d2f7730ee1afc0936ffe5c6ab02"},
        {"", "salt", 2, 32, "62384466264daadc4144018c6bd864648272b34da8980d31521ffcce92ae003b"},
        // At the test mode's own count, as the recovery files hold it.
        {QByteArray("考试密码 exit"), QByteArray::fromHex("00112233445566778899aabbccddeeff"), 100000, 32,
         "9d3e939498c6ee0a090abb03c7143e25220b1860a2c5825002b7d4ddb87e375e"},
    };
    for (const Vector& v : vectors)
        EXPECT_EQ(common::pbkdf2Sha256(v.password, v.salt, v.iterations, v.keyBytes).toHex(), QByteArray(v.keyHex))
            << v.password.constData() << " x" << v.iterations;
}

TEST(Pbkdf2, NoKeyWithoutRoundsOrLength)
{
    EXPECT_TRUE(common::pbkdf2Sha256("password", "salt", 0, 32).isEmpty());
    EXPECT_TRUE(common::pbkdf2Sha256("password", "salt", 1, 0).isEmpty());
}

}  // namespace
