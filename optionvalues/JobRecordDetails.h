#pragma once
// The fields of a job record that the job's input text and paper-size line read.

#include "optionmodel/PersistentJob.h"
#include "optionvalues/JobDetails.h"

// The texts point into job, which must outlive the answer.
JobDetailFields GetJobDetailFields(const ddb::CJobInfo& job);
