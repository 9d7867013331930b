/*
 * Checks CBC encryption and decryption with DES and AES-256. Published vectors fix the exact
 * output, and a table of lengths fixes how much padding is added; both also decrypt the result and
 * expect the plain text back. The remaining tests cover failures and concurrent use: a wrong key
 * or damaged data must give a CryptoError, a key or vector of the wrong length an ArgumentError,
 * and threads using DES together must get equal results.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/crypto/CbcCipher.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Hex.h"

namespace engine {
namespace {

// The byte strings are held as hex and converted in the test. Each plain text must be a whole
// number of blocks, or the padding would not form a block of its own.
struct KnownAnswer {
    const char* name;
    BlockCipher cipher;
    const char* key;
    const char* iv;
    const char* plain;
    // The published cipher text of the unpadded message...
    const char* published;
    // ...followed by the block that PKCS#7 padding adds to a message of whole blocks.
    const char* paddingBlock;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const KnownAnswer& c, std::ostream* os) {
    *os << c.name;
}

// DES: FIPS 81, CBC example. AES-256: NIST SP 800-38A, F.2.5.
const KnownAnswer kKnownAnswers[] = {
    {"DesFips81", BlockCipher::Des, "0123456789abcdef", "1234567890abcdef",
     "4e6f77206973207468652074696d6520666f7220616c6c20",
     "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6", "62c16a27e4fcf277"},
    {"Aes256Sp800_38A", BlockCipher::Aes256,
     "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "000102030405060708090a0b0c0d0e0f",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b",
     "3f461796d6b0d6b2e0c2a72b4d80e644"},
};

class CbcKnownAnswer : public testing::TestWithParam<KnownAnswer> {};

TEST_P(CbcKnownAnswer, EnciphersToThePublishedBlocksAndBack) {
    const KnownAnswer& c = GetParam();
    const Bytes key = fromHex(c.key);
    const Bytes iv = fromHex(c.iv);
    const Bytes plain = fromHex(c.plain);

    const Bytes encrypted = encryptCbc(c.cipher, key, iv, plain);

    // 24 bytes of DES text become 32, and 64 bytes of AES text become 80: the published blocks and
    // then one full block of padding.
    EXPECT_EQ(toHex(encrypted), std::string(c.published) + c.paddingBlock);
    EXPECT_EQ(decryptCbc(c.cipher, key, iv, encrypted), plain);
}

INSTANTIATE_TEST_SUITE_P(Vectors, CbcKnownAnswer, testing::ValuesIn(kKnownAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

struct PaddingCase {
    BlockCipher cipher;
    std::size_t plainLength;
    // Equals (plainLength / block + 1) * block in whole numbers, with blocks of 8 bytes for DES
    // and 16 for AES. So 7 bytes give 8, but 8 bytes give 16, because a full last block is
    // followed by another of padding.
    std::size_t encryptedLength;
};

void PrintTo(const PaddingCase& c, std::ostream* os) {
    *os << c.plainLength << " bytes";
}

class CbcPadding : public testing::TestWithParam<PaddingCase> {};

TEST_P(CbcPadding, AlwaysAddsPaddingAndRemovesItExactly) {
    const PaddingCase& c = GetParam();
    const bool des = c.cipher == BlockCipher::Des;
    // DES takes a key and a vector of 8 bytes; AES-256 takes a 32-byte key but a 16-byte vector,
    // the size of its block.
    const Bytes key(des ? 8 : 32, 0x42);
    const Bytes iv(des ? 8 : 16, 0x24);
    Bytes plain(c.plainLength);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Neighbouring bytes differ, so lost or swapped bytes show up. The longest case ends at 16
        // * 7 = 112, which still fits in a byte.
        plain[i] = static_cast<std::uint8_t>(i * 7);
    }

    const Bytes encrypted = encryptCbc(c.cipher, key, iv, plain);

    EXPECT_EQ(encrypted.size(), c.encryptedLength);
    EXPECT_EQ(decryptCbc(c.cipher, key, iv, encrypted), plain);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CbcPadding,
                         testing::Values(PaddingCase{BlockCipher::Des, 0, 8},
                                         PaddingCase{BlockCipher::Des, 7, 8},
                                         PaddingCase{BlockCipher::Des, 8, 16},
                                         PaddingCase{BlockCipher::Aes256, 0, 16},
                                         PaddingCase{BlockCipher::Aes256, 1, 16},
                                         PaddingCase{BlockCipher::Aes256, 15, 16},
                                         PaddingCase{BlockCipher::Aes256, 16, 32},
                                         PaddingCase{BlockCipher::Aes256, 17, 32}));

// The wrong key shows itself through padding that makes no sense after decryption. Roughly one key
// in 256 would leave a valid ending by chance, so the outcome rests on these fixed values; if you
// change the keys or the text, make sure it still throws.
TEST(CbcCipher, WrongKeyIsAClearErrorNotGarbage) {
    const Bytes key = fromHex("0123456789abcdef");
    const Bytes wrongKey = fromHex("fedcba9876543210");
    // The key doubles as the vector, which works because DES wants 8 bytes for each.
    const Bytes encrypted = encryptCbc(BlockCipher::Des, key, key, asBytes("some settings text"));

    EXPECT_THROW(decryptCbc(BlockCipher::Des, wrongKey, wrongKey, encrypted), CryptoError);
}

TEST(CbcCipher, DamagedCipherTextIsAClearError) {
    const Bytes key(32, 1);
    const Bytes iv(16, 2);
    Bytes encrypted = encryptCbc(BlockCipher::Aes256, key, iv, asBytes("a batch of records"));

    // The 18 bytes of text encrypt to 32, and 31 is no longer a whole number of blocks.
    Bytes truncated(encrypted.begin(), encrypted.end() - 1);
    EXPECT_THROW(decryptCbc(BlockCipher::Aes256, key, iv, truncated), CryptoError);

    // A change to one byte of the last block scrambles that whole block when it is decrypted, its
    // padding included. The length stays valid, so this takes a different path from the truncated
    // text.
    encrypted.back() ^= 0x55;
    EXPECT_THROW(decryptCbc(BlockCipher::Aes256, key, iv, encrypted), CryptoError);
}

// Each call gets one length wrong: an 8-byte key for AES-256, an 8-byte vector beside a proper AES
// key, and a 16-byte key for DES.
TEST(CbcCipher, KeyAndVectorLengthsAreChecked) {
    const Bytes eight(8, 0);
    const Bytes sixteen(16, 0);
    const Bytes plain{'x'};
    EXPECT_THROW(encryptCbc(BlockCipher::Aes256, eight, sixteen, plain), ArgumentError);
    EXPECT_THROW(encryptCbc(BlockCipher::Aes256, Bytes(32, 0), eight, plain), ArgumentError);
    EXPECT_THROW(encryptCbc(BlockCipher::Des, sixteen, eight, plain), ArgumentError);
}

// The first use loads the legacy provider; threads racing to it must all get the same answer.
TEST(CbcCipher, DesWorksFromManyThreadsAtOnce) {
    const Bytes key = fromHex("0123456789abcdef");
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one writes its own element without a lock and
    // nothing is moved meanwhile.
    std::vector<Bytes> results(8);
    for (std::size_t t = 0; t < results.size(); ++t) {
        // The index is captured by value because the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            results[t] = encryptCbc(BlockCipher::Des, key, key, asBytes("Now is the time"));
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Worked out after the threads are done. Done earlier, it would itself be the first use of DES
    // when this test runs alone, and there would be no race left to test.
    const Bytes expected = encryptCbc(BlockCipher::Des, key, key, asBytes("Now is the time"));
    for (const Bytes& r : results) {
        EXPECT_EQ(r, expected);
    }
}

}  // namespace
}  // namespace engine
