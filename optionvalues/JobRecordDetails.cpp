/*
 * Fills a JobDetailFields from a stored job: header values come by their job-field keys, and the
 * document size and its two dimensions come from the option block.
 */
#include "optionvalues/JobRecordDetails.h"

#include "optionmodel/JobRecordFields.h"

JobDetailFields GetJobDetailFields(const ddb::CJobInfo& job) {
    namespace f = ddb::jobfield;
    const auto& h = job.m_header;
    JobDetailFields fields;
    fields.jobKind = h.Int(f::kJobKind);
    fields.queueName = h.Text(f::kQueueName);
    fields.inputChannel = h.Int(f::kInputChannel);
    fields.relayFlag = h.Int(f::kRelayFlag);
    fields.relayText = h.Text(f::kRelayText);
    fields.documentFormat = h.Int(f::kDocumentFormat);
    fields.outputSize = h.Int(f::kOutputSize);
    fields.outputWidth = h.Int(f::kOutputWidth);
    fields.outputLength = h.Int(f::kOutputLength);
    // The document size comes from the print options, not the header, so the document and output
    // sizes have separate sources.
    fields.documentSize = job.m_option.m_block.PG_PPSIZE;
    fields.documentWidth = job.m_option.m_block.PG_PPSIZEX;
    fields.documentLength = job.m_option.m_block.PG_PPSIZEY;
    return fields;
}
