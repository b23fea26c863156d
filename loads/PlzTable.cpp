/*
 * Keeps a constant copy, so later changes in the provider do not reach it.
 */
#include "loads/PlzTable.h"

#include "loads/Dataprovider.h"

const std::vector<CPlzRecord>& CPlzTable::GetInstance() {
    static const std::vector<CPlzRecord> table = dp::CDataprovider::Instance().GetData();
    return table;
}
