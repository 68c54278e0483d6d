/*
 * Implements the option carriers. Each Store or Load first checks the full image size with
 * ImageWriter or ImageReader, then copies its structs in a fixed order: for CPrintOption and
 * CPrintOptionTemplate, the extension struct comes first and the record after it.
 */
#include "optionmodel/PersistentOption.h"

#include <cstring>

#include "optionmodel/PersistentImage.h"
#include "platform/base/cp932.h"

namespace ddb {

bool AnsiCodePageIs932() {
    // The code page is queried on every call; an object keeps the answer it got when it was
    // constructed.
    return GetACP() == 932;
}

CPrintOptionBase::CPrintOptionBase() : m_codePage932(AnsiCodePageIs932() ? 1 : 0) {
    InitPrintOptionBlock(m_block);
}

void CPrintOptionBase::Store(void* buffer, std::size_t& size) const {
    ImageWriter out(buffer, size, kImageSize);
    out.Put(&m_block, sizeof(m_block));
}

void CPrintOptionBase::Load(const void* buffer, std::size_t size) {
    ImageReader in(buffer, size, kImageSize);
    in.Get(&m_block, sizeof(m_block));
}

void InitPrintOptionJobExtension(PrintOptionJobExtension& extension) {
    std::memset(&extension, 0, sizeof(extension));
    extension.summaryValue = -1;
    for (std::int32_t& v : extension.unnamedValues)
        v = -1;
    extension.limitValue = 2147483647;
}

CPrintOption::CPrintOption() {
    InitPrintOptionJobExtension(m_job);
}

void CPrintOption::Store(void* buffer, std::size_t& size) const {
    ImageWriter out(buffer, size, kImageSize);
    // The job extension's 2564 bytes come first, then the record, 19084 bytes in all; Load reads
    // them back in the same order.
    out.Put(&m_job, sizeof(m_job));
    out.Put(&m_block, sizeof(m_block));
}

void CPrintOption::Load(const void* buffer, std::size_t size) {
    ImageReader in(buffer, size, kImageSize);
    in.Get(&m_job, sizeof(m_job));
    in.Get(&m_block, sizeof(m_block));
}

void CPrintOption::ResetToDefaults() {
    // m_codePage932 is left alone, so it keeps the code page seen at construction.
    InitPrintOptionBlock(m_block);
    InitPrintOptionJobExtension(m_job);
}

CPrintOptionTemplate::CPrintOptionTemplate() {
    // The base constructor has already set the record to its defaults; only the template extension
    // is zeroed here and then given its two -1 values.
    std::memset(&m_template, 0, sizeof(m_template));
    m_template.first = -1;
    m_template.second = -1;
}

void CPrintOptionTemplate::Store(void* buffer, std::size_t& size) const {
    ImageWriter out(buffer, size, kImageSize);
    out.Put(&m_template, sizeof(m_template));
    out.Put(&m_block, sizeof(m_block));
}

void CPrintOptionTemplate::Load(const void* buffer, std::size_t size) {
    ImageReader in(buffer, size, kImageSize);
    in.Get(&m_template, sizeof(m_template));
    in.Get(&m_block, sizeof(m_block));
}

} // namespace ddb
