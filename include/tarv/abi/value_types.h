/* Value type codes passed with every parameter and design-parameter access. */
#ifndef TARV_ABI_VALUE_TYPES_H
#define TARV_ABI_VALUE_TYPES_H

enum ParameterValueType {
    FG_PARAM_TYPE_INT32_T = 1,
    FG_PARAM_TYPE_UINT32_T = 2,
    FG_PARAM_TYPE_INT64_T = 3,
    FG_PARAM_TYPE_UINT64_T = 4,
    FG_PARAM_TYPE_DOUBLE = 5,
    FG_PARAM_TYPE_CHAR_PTR = 6,
    FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS = 4096, /* BlockAccess */
    FG_PARAM_TYPE_STRUCT_FIELDPARAMINT = 4098,    /* ElementAccess32 */
    FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64 = 4101   /* ElementAccess64 */
};

/* Element types of a BlockAccess record. */
enum BlockElementType {
    BLOCK_ELEMENT_INT32 = 1,
    BLOCK_ELEMENT_UINT32 = 2,
    BLOCK_ELEMENT_INT64 = 3,
    BLOCK_ELEMENT_UINT64 = 4,
    BLOCK_ELEMENT_DOUBLE = 5
};

#endif
