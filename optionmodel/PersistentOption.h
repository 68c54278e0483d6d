#pragma once
// Carriers of the print-option record. Every class copies itself into a flat byte image and back and
// reports the image size; in this program they serve as fixed-size values that are constructed with
// defaults and copied whole by assignment.

#include <cstddef>
#include <cstdint>

#include "optionmodel/PrintOptionBlock.h"

namespace ddb {

// Thrown by value. Only kDdbErrBufferTooSmall is ever thrown.
enum DdbErrT : int {
    kDdbErrBufferTooSmall = 6,
};

class CPersistent {
public:
    // Copies the image into buffer and sets size to the image size; throws kDdbErrBufferTooSmall and
    // writes nothing when size is smaller than the image.
    virtual void Store(void* buffer, std::size_t& size) const = 0;
    // Copies the image from buffer; throws kDdbErrBufferTooSmall and changes nothing when size is
    // smaller than the image.
    virtual void Load(const void* buffer, std::size_t size) = 0;
    virtual std::size_t GetSize() const = 0;
    // Every class of the family answers false.
    virtual bool Query() const = 0;

protected:
    CPersistent() = default;
    CPersistent(const CPersistent&) = default;
    CPersistent& operator=(const CPersistent&) = default;
    ~CPersistent() = default;
};

// Holds the option record and the code-page flag. The flag is copied with the record but is not part of
// the image.
class CPrintOptionBase : public CPersistent {
public:
    static constexpr std::size_t kImageSize = kPrintOptionBlockSize;

    CPrintOptionBase();

    void Store(void* buffer, std::size_t& size) const override;
    void Load(const void* buffer, std::size_t size) override;
    std::size_t GetSize() const override { return kImageSize; }
    bool Query() const override { return false; }

    PrintOptionBlock m_block;
    // 1 when the ANSI code page was 932 when the object was constructed; read by the defaults by
    // printer model type.
    std::uint8_t m_codePage932;
};

// The options that belong to one job. Only USR_NAME, USR_ACNT and OBT_USE* are reached by key; the
// other members are carried, copied and summarised (CJobShortInfo) but not interpreted here.
struct PrintOptionJobExtension {
    char USR_NAME[32];
    char USR_ACNT[32];
    char ownerCandidates[3][32];    // further candidates for the job owner in the summary
    char jobNameCandidates[2][256]; // further candidates for the job name in the summary
    std::uint8_t OBT_USEC;
    std::uint8_t OBT_USEM;
    std::uint8_t OBT_USEY;
    std::uint8_t OBT_USEK;
    std::uint8_t summaryBytes[3]; // copied into the job summary
    std::uint8_t pad0[1];
    std::int32_t summaryValue;     // copied into the job summary; -1 when new
    std::int32_t unnamedValues[6]; // -1 when new
    std::int32_t limitValue;       // 2147483647 when new
    std::uint8_t reserved[1852];
};
inline constexpr std::size_t kPrintOptionJobExtensionSize = 2564;
static_assert(sizeof(PrintOptionJobExtension) == kPrintOptionJobExtensionSize);

class CPrintOption final : public CPrintOptionBase {
public:
    static constexpr std::size_t kImageSize = kPrintOptionJobExtensionSize + kPrintOptionBlockSize;

    CPrintOption();

    // The image holds the job extension first, then the record.
    void Store(void* buffer, std::size_t& size) const override;
    void Load(const void* buffer, std::size_t size) override;
    std::size_t GetSize() const override { return kImageSize; }

    // The record and the job extension back to their constructed state; the code-page flag stays.
    void ResetToDefaults();

    PrintOptionJobExtension m_job;
};
static_assert(CPrintOption::kImageSize == 19084);

struct PrintOptionTemplateExtension {
    std::int32_t first;  // -1 when new
    std::int32_t second; // -1 when new
    std::uint8_t reserved[300];
};
inline constexpr std::size_t kPrintOptionTemplateExtensionSize = 308;
static_assert(sizeof(PrintOptionTemplateExtension) == kPrintOptionTemplateExtensionSize);

class CPrintOptionTemplate : public CPrintOptionBase {
public:
    static constexpr std::size_t kImageSize = kPrintOptionTemplateExtensionSize + kPrintOptionBlockSize;

    CPrintOptionTemplate();

    // The image holds the template extension first, then the record.
    void Store(void* buffer, std::size_t& size) const override;
    void Load(const void* buffer, std::size_t size) override;
    std::size_t GetSize() const override { return kImageSize; }

    PrintOptionTemplateExtension m_template;
};
static_assert(CPrintOptionTemplate::kImageSize == 16828);

// The job extension in its constructed state.
void InitPrintOptionJobExtension(PrintOptionJobExtension& extension);

} // namespace ddb
